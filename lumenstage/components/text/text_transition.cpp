/*
 * Plays queued lines one after another, with text and sound together. EnqueueSubtitle and
 * CancelAllSubtitles act on a SharedNarration held by the scene, and workQueue takes lines from
 * its front and hands each to play. The queue exists only once a TextTransition has woken, so wake
 * must come before enqueuing and before workQueue.
 */
#include "lumenstage/components/text/text_transition.h"

#include <deque>
#include <optional>
#include <utility>

#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {
namespace {

struct SharedNarration {
    // Unset means no TextTransition has woken, which EnqueueSubtitle reports as an error; empty
    // means nothing is waiting.
    std::optional<std::deque<ClipAndSubtitle>> queue;
    bool cancel = false;
};

}  // namespace

void ClipAndSubtitle::describe(RecordType<ClipAndSubtitle>& type) {
    type.field("subtitle", &ClipAndSubtitle::subtitle)
        .field("clip", &ClipAndSubtitle::clip)
        .field("OptionalTriggerOnComplete", &ClipAndSubtitle::OptionalTriggerOnComplete);
}

void TextTransition::describe(ComponentType<TextTransition>& type) {
    type.inherits<TransitioningText>().operation(
        "CancelAllSubtitles", +[](TextTransition& self) { CancelAllSubtitles(self.scene()); });
}

void TextTransition::EnqueueSubtitle(Scene& scene, ClipAndSubtitle clip) {
    auto& queue = scene.shared<SharedNarration>().queue;
    if (!queue) {
        throw MissingObjectError("no TextTransition has woken to take the line");
    }
    queue->push_back(std::move(clip));
}

void TextTransition::CancelAllSubtitles(Scene& scene) {
    auto& shared = scene.shared<SharedNarration>();
    shared.cancel = true;
    if (shared.queue) {
        shared.queue->clear();
    }
}

void TextTransition::wake() {
    scene().shared<SharedNarration>().queue.emplace();
}

Task TextTransition::workQueue() {
    auto& shared = scene().shared<SharedNarration>();
    for (;;) {
        // Drops a cancel raised while no line was playing, so it cannot stop the next one.
        shared.cancel = false;
        if (!shared.queue->empty()) {
            // Taken out before it plays, so that clearing the queue meanwhile does not touch the
            // running line.
            ClipAndSubtitle line = std::move(shared.queue->front());
            shared.queue->pop_front();
            co_await play(std::move(line));
            co_await nextFrame();
        } else if (!textDisplay->text.empty()) {
            Transition("");
            co_await waitUntil([&] { return !shared.queue->empty(); });
        } else {
            co_await nextFrame();
        }
    }
}

Task TextTransition::play(ClipAndSubtitle line) {
    audioSource->setClip(line.clip);
    Transition(line.subtitle);
    co_await nextFrame();
    audioSource->Play();
    while (audioSource->isPlaying()) {
        // Reading the flag also resets it, so one cancel stops one line.
        if (std::exchange(scene().shared<SharedNarration>().cancel, false)) {
            audioSource->Stop();
            break;
        }
        co_await nextFrame();
    }
    // Also reached after a cancel, so a stopped line still sends its trigger.
    if (!line.OptionalTriggerOnComplete.empty()) {
        line.animator->setTrigger(line.OptionalTriggerOnComplete);
    }
}

}  // namespace lumenstage
