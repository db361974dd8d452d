#pragma once

#include <string>
#include <vector>

#include "lumenstage/scene/canvas/graphics.h"

namespace lumenstage {

/// Shows a number that animations or events move, in the device's number format.
class TextLerper : public Component {
public:
    static void describe(ComponentType<TextLerper>& type);

    Handle<Text> text;
    float value = 0;
    /// Both are read at start. With any rate but 1 the text is refreshed in every frame.
    int decimalPrecision = 0;
    int UpdatesPerSecond = 0;

private:
    void start() override { startTask(refresh()); }
    Task refresh();
};

/// Shows one of several prepared texts.
class SimpleTextSwap : public Component {
public:
    struct ContentOption {
        static void describe(RecordType<ContentOption>& type);

        std::string name;
        std::string content;
    };

    struct DisplayAndContentOptions {
        static void describe(RecordType<DisplayAndContentOptions>& type);

        void SelectContentOption(int index) const;
        /// The first of that name, if there is one.
        void SelectContentOption(const std::string& name) const;

        Handle<Text> Display;
        std::vector<ContentOption> Options;
    };

    static void describe(ComponentType<SimpleTextSwap>& type);

    void SelectContentOption(int index) { dco.SelectContentOption(index); }
    void SelectContentOption(const std::string& name) { dco.SelectContentOption(name); }

    DisplayAndContentOptions dco;
};

// Bundles may carry these, which do nothing.
class StringFormatter : public Component {};
class iamge : public Component {};

}  // namespace lumenstage
