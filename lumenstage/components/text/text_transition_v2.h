#pragma once

#include <deque>
#include <memory>
#include <string>

#include "lumenstage/components/text/subtitle.h"
#include "lumenstage/components/text/transitioning_text.h"

namespace lumenstage {

/// Shows its panel while the audio source plays, and its own queue of lines in time with the clip.
///
/// A line leaves at its end time or at its successor's start time, whichever comes first, and the
/// successor follows one frame later.
class TextTransitionV2 : public TransitioningText {
public:
    static void describe(ComponentType<TextTransitionV2>& type);

    /// Replaces the queue and plays the clip. The line on show stays until its own time is up.
    void EnqueueSubtitles(std::shared_ptr<Sound> clip, const Subtitles& titles);
    void CancelAllSubtitles();
    void Transition(const std::string& s) override;

    Handle<Animator> subtitlerAnim;
    std::string subtitlerShowTrigger = "Show";
    std::string subtitlerHideTrigger = "Hide";

private:
    void start() override;

    Task workQueue();
    void followClip();
    void endCurrentTitle();
    void clearDisplay();

    std::deque<std::shared_ptr<Subtitle>> subtitleQueue_;
    std::shared_ptr<Subtitle> currentTitle_;
    std::shared_ptr<Subtitle> nextTitle_;
};

}  // namespace lumenstage
