/*
 * Keeps a queue of subtitles in step with the one clip they belong to. EnqueueSubtitles() starts
 * the audio source and fills the queue; the task from start() notices that the source plays, shows
 * the panel and compares the playback position with the titles' times once a frame. The two sides
 * meet only in the audio source and the queue, so stopping the source is what ends a round and
 * hides the panel.
 */
#include "lumenstage/components/text/text_transition_v2.h"

#include <utility>

#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {

void TextTransitionV2::describe(ComponentType<TextTransitionV2>& type) {
    type.inherits<TransitioningText>()
        .field("subtitlerAnim", &TextTransitionV2::subtitlerAnim)
        .field("subtitlerShowTrigger", &TextTransitionV2::subtitlerShowTrigger)
        .field("subtitlerHideTrigger", &TextTransitionV2::subtitlerHideTrigger)
        .operation("CancelAllSubtitles", &TextTransitionV2::CancelAllSubtitles);
}

void TextTransitionV2::EnqueueSubtitles(std::shared_ptr<Sound> clip, const Subtitles& titles) {
    // Has to come first: it stops the source and empties the queue, so after the lines below it
    // would undo them.
    CancelAllSubtitles();
    audioSource->setClip(std::move(clip));
    audioSource->Play();
    subtitleQueue_.assign(titles.begin(), titles.end());
}

void TextTransitionV2::CancelAllSubtitles() {
    subtitleQueue_.clear();
    if (audioSource->isPlaying()) {
        audioSource->Stop();
    }
}

void TextTransitionV2::Transition(const std::string& s) {
    scene().log().info("TextTransitionV2: Transition to: " + s);
    TransitioningText::Transition(s);
}

void TextTransitionV2::start() {
    if (!subtitlerAnim) {
        scene().log().warning("Subtitler animator is required to display the subtitles.");
    }
    startTask(workQueue());
}

Task TextTransitionV2::workQueue() {
    for (;;) {
        co_await waitUntil([this] { return audioSource->isPlaying(); });
        subtitlerAnim->setTrigger(subtitlerShowTrigger);
        do {
            followClip();
            co_await nextFrame();
        } while (audioSource->isPlaying());
        // A title without an end time, or with one past the clip's end, is still current here and
        // gets its event now.
        endCurrentTitle();
        clearDisplay();
        subtitlerAnim->setTrigger(subtitlerHideTrigger);
    }
}

void TextTransitionV2::followClip() {
    if (!currentTitle_ && !subtitleQueue_.empty()) {
        currentTitle_ = std::move(subtitleQueue_.front());
        subtitleQueue_.pop_front();
        Transition(currentTitle_->subtitle);
        nextTitle_ = subtitleQueue_.empty() ? nullptr : subtitleQueue_.front();
    }
    const float position = audioSource->position();
    // Zero stands for no end. With an end at 3 and a successor starting at 4, the first branch
    // blanks the display at 3; with an end at 5, the second branch leaves the old text up at 4 for
    // the successor to replace.
    const float endTime = currentTitle_ ? currentTitle_->endTimeSeconds : 0;
    if (endTime != 0 && position >= endTime) {
        endCurrentTitle();
        clearDisplay();
    } else if (nextTitle_ && position >= nextTitle_->startTimeSeconds) {
        endCurrentTitle();
    }
}

void TextTransitionV2::endCurrentTitle() {
    if (currentTitle_ && currentTitle_->eventOnComplete) {
        currentTitle_->eventOnComplete->Complete();
    }
    // Keeps the event from completing again when the clip stops after the title has already ended.
    currentTitle_ = nullptr;
}

void TextTransitionV2::clearDisplay() {
    if (!textDisplay->text.empty()) {
        Transition("");
    }
}

}  // namespace lumenstage
