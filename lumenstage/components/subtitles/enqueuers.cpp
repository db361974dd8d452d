/*
 * Hands authored subtitle lines to the text transition code and can export them as JSON.
 * AudioSubtitleEnqueuerV2 works through its own textTransitioner, while the other two enqueue
 * through the scene, one line at a time. Those two set a line's animator just before they enqueue
 * it. The replacing calls cancel first and enqueue after.
 */
#include "lumenstage/components/subtitles/enqueuers.h"

#include <nlohmann/json.hpp>

#include "lumenstage/scene/platform/storage.h"
#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {

void AudioSubtitleEnqueuerV2::describe(ComponentType<AudioSubtitleEnqueuerV2>& type) {
    using Self = AudioSubtitleEnqueuerV2;
    type.field("subtitleGroupName", &Self::subtitleGroupName)
        .field("textTransitioner", &Self::textTransitioner)
        .field("audioClip", &Self::audioClip)
        .custom("titles", &Self::readTitles)
        .field("saveJsonToFile", &Self::saveJsonToFile)
        .field("saveJsonFilename", &Self::saveJsonFilename)
        .operation("EnqueueClips", &Self::EnqueueClips)
        .operation("ReplaceClips", &Self::ReplaceClips)
        .operation("SaveToJson", &Self::SaveToJson);
}

void AudioSubtitleEnqueuerV2::ReplaceClips() const {
    // Must come before the enqueuing, or the new lines would be cancelled too.
    textTransitioner->CancelAllSubtitles();
    EnqueueClips();
}

void AudioSubtitleEnqueuerV2::SaveToJson(const std::string& fileName) const {
    using Json = nlohmann::ordered_json;
    Json lines = Json::array();
    for (const auto& title : titles) {
        lines.push_back(title->SaveToJSON());
    }
    try {
        // Writes one object whose "subtitles" key holds the array, in the order of the titles.
        // With no titles the array is empty and is still exported.
        platform().storage.exportFile(fileName, Json{{"subtitles", lines}}.dump());
    } catch (const std::runtime_error& failure) {
        // A runtime_error from the export ends here as a report on this component, so waking goes
        // on.
        scene().report(*this, failure.what());
    }
}

void AudioSubtitleEnqueuerV2::wake() {
    if (saveJsonToFile) {
        SaveToJson(saveJsonFilename);
    }
}

void AudioSubtitleEnqueuerV2::readTitles(const Reader& list) {
    for (const Reader& title : list.elements()) {
        // Each line gets its own shared object, which lets other code hold and edit the same line.
        titles.push_back(std::make_shared<Subtitle>(read<Subtitle>(title)));
    }
}

void ActionEnqueuer::ActionClipAndSubtitle::describe(RecordType<ActionClipAndSubtitle>& type) {
    type.inherits<ClipAndSubtitle>().field("animatorInstance",
                                           &ActionClipAndSubtitle::animatorInstance);
}

void ActionEnqueuer::describe(ComponentType<ActionEnqueuer>& type) {
    type.field("clips", &ActionEnqueuer::clips)
        .operation("EnqueueClips", &ActionEnqueuer::EnqueueClips)
        .operation("ReplaceClips", &ActionEnqueuer::ReplaceClips)
        .operation("EnqueueClip", &ActionEnqueuer::EnqueueClip);
}

void ActionEnqueuer::EnqueueClips() {
    for (int index = 0; index < std::ssize(clips); ++index) {
        EnqueueClip(index);
    }
}

void ActionEnqueuer::ReplaceClips() {
    TextTransition::CancelAllSubtitles(scene());
    EnqueueClips();
}

void ActionEnqueuer::EnqueueClip(int index) {
    // A reference, so the animator set below is stored in the list's own entry.
    ActionClipAndSubtitle& line = at(clips, index);
    // Copied at each call, so a change to animatorInstance takes effect the next time the line is
    // enqueued.
    line.animator = line.animatorInstance;
    TextTransition::EnqueueSubtitle(scene(), line);
}

void SubtitleEnqueuerBehavior::describe(ComponentType<SubtitleEnqueuerBehavior>& type) {
    type.field("clips", &SubtitleEnqueuerBehavior::clips);
}

void SubtitleEnqueuerBehavior::onStateEnter(Animator& animator, const StateInfo& /*state*/,
                                            int /*layer*/) {
    for (ClipAndSubtitle& line : clips) {
        // Lines get the animator that entered the state, replacing the one from an earlier entry.
        line.animator = animator;
        TextTransition::EnqueueSubtitle(animator.scene(), line);
    }
}

}  // namespace lumenstage
