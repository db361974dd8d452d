#pragma once

#include <string>

#include "lumenstage/scene/objects/component.h"

namespace lumenstage {

// Each of these runs once in the frame after its flag is set, and clears the flag.

/// Starts every timed line of the scene a tenth of a second after the end of the one before it.
class EditAllSubtitlers : public Component {
public:
    static void describe(ComponentType<EditAllSubtitlers>& type);

    bool DoIt = false;

private:
    void update() override;
};

/// Collects the timed lines on its object and below into one text.
class ExtractTranscripts : public Component {
public:
    static void describe(ComponentType<ExtractTranscripts>& type);

    void ExtractAllTranscripts();

    bool Execute = false;
    std::string Output;

private:
    void update() override;
};

/// Straightens the curly apostrophes of the timed lines on its object and below.
class Sanitizer : public Component {
public:
    static void describe(ComponentType<Sanitizer>& type);

    bool DoIt = false;

private:
    void update() override;
};

}  // namespace lumenstage
