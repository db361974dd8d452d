#pragma once

#include <memory>
#include <string>

#include "lumenstage/components/text/transitioning_text.h"

namespace lumenstage {

/// A line of narration that lasts as long as its own clip.
struct ClipAndSubtitle {
    static void describe(RecordType<ClipAndSubtitle>& type);

    std::string subtitle;
    std::shared_ptr<Sound> clip;
    /// Set on `animator` when the line is done or cancelled.
    std::string OptionalTriggerOnComplete;
    /// Filled in by whoever queues the line.
    Handle<Animator> animator;
};

/// Plays lines one after the other, from a queue that all displays of this kind share. The queue is
/// made anew whenever one of them wakes.
class TextTransition : public TransitioningText {
public:
    static void describe(ComponentType<TextTransition>& type);

    /// Throws MissingObjectError before any display has woken.
    static void EnqueueSubtitle(Scene& scene, ClipAndSubtitle clip);
    /// Empties the queue and stops the line that is playing.
    static void CancelAllSubtitles(Scene& scene);

private:
    void wake() override;
    void start() override { startTask(workQueue()); }

    Task workQueue();
    Task play(ClipAndSubtitle line);
};

}  // namespace lumenstage
