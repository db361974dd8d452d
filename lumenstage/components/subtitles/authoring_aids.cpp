/*
 * Runs one-time edits and exports over the timed subtitle lines of AudioSubtitleEnqueuerV2
 * components. Each update tests a flag and clears it in the same step, then walks the enqueuers
 * and their titles. The titles are held by pointer, so changes reach the real lines even through a
 * const enqueuer.
 */
#include "lumenstage/components/subtitles/authoring_aids.h"

#include <utility>

#include "lumenstage/components/subtitles/enqueuers.h"
#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/component_type.h"
#include "lumenstage/utilities/text_tools.h"

namespace lumenstage {

void EditAllSubtitlers::describe(ComponentType<EditAllSubtitlers>& type) {
    type.field("DoIt", &EditAllSubtitlers::DoIt);
}

void EditAllSubtitlers::update() {
    constexpr float kGap = 0.1F;
    if (!std::exchange(DoIt, false)) {
        return;
    }
    for (const auto* enqueuer : scene().findAll<AudioSubtitleEnqueuerV2>()) {
        // Starts again at 0 for each enqueuer. Lines that end at 2 and 5 seconds make the starts
        // 0, 2.1 and 5.1; the end times stay as they are.
        float start = 0;
        for (const auto& title : enqueuer->titles) {
            title->startTimeSeconds = start;
            start = title->endTimeSeconds + kGap;
        }
    }
}

void ExtractTranscripts::describe(ComponentType<ExtractTranscripts>& type) {
    type.field("Execute", &ExtractTranscripts::Execute)
        .field("Output", &ExtractTranscripts::Output)
        .operation("ExtractAllTranscripts", &ExtractTranscripts::ExtractAllTranscripts);
}

void ExtractTranscripts::ExtractAllTranscripts() {
    // Without this, a second run would add the same text again.
    Output.clear();
    for (const auto* enqueuer : object().findAllInChildren<AudioSubtitleEnqueuerV2>()) {
        Output += "\n\n\n# " + enqueuer->object().name() + "\n#\n";
        for (const auto& title : enqueuer->titles) {
            Output += title->subtitle + "\n\n";
        }
    }
}

void ExtractTranscripts::update() {
    if (std::exchange(Execute, false)) {
        ExtractAllTranscripts();
    }
}

void Sanitizer::describe(ComponentType<Sanitizer>& type) {
    type.field("DoIt", &Sanitizer::DoIt);
}

void Sanitizer::update() {
    if (!std::exchange(DoIt, false)) {
        return;
    }
    for (const auto* enqueuer : object().findAllInChildren<AudioSubtitleEnqueuerV2>()) {
        scene().log().info("enqueuer");
        for (const auto& title : enqueuer->titles) {
            scene().log().info("clip");
            // Only the right single quotation mark is replaced; other curly quotes stay.
            title->subtitle = replaceAll(title->subtitle, "\u2019", "'");
        }
    }
}

}  // namespace lumenstage
