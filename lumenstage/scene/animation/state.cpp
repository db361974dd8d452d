/*
 * Plays one state: applies its tracks, raises its timed events and calls its behaviours. enter
 * starts all of it from 0, advance moves it on by the frame's seconds, and leave tells the
 * behaviours. elapsed_ counts all the time since entry, for blending and hasPlayed, while
 * position_ wraps around in a loop and drives tracks and events.
 */
#include "lumenstage/scene/animation/state.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "lumenstage/scene/animation/animator.h"
#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/registry.h"

namespace lumenstage {

void State::readFrom(const Reader& reader) {
    reader.allowOnly({"name", "duration", "loop", "tracks", "events", "behaviours"});
    name_ = reader["name"].asText();
    loops_ = reader.find("loop") && reader["loop"].asBool();
    if (const std::optional<Reader> tracks = reader.find("tracks")) {
        readInto(*tracks, tracks_);
    }
    if (const std::optional<Reader> events = reader.find("events")) {
        readEvents(*events);
    }
    if (const std::optional<Reader> behaviours = reader.find("behaviours")) {
        readBehaviours(*behaviours);
    }

    const std::optional<Reader> duration = reader.find("duration");
    // Tracks and events must have been read by now, as the natural duration is the time of the
    // last key or event.
    duration_ = duration ? readTime(*duration) : naturalDuration();
    if (duration_ < naturalDuration()) {
        // A duration that was left out equals the natural one, so it is always present here.
        duration->fail("the state ends before its last key or event");
    }
    // With a duration of 0, advance would divide by 0 in fmod.
    if (loops_ && duration_ == 0) {
        reader.fail("a state that loops needs a duration");
    }
}

void State::readEvents(const Reader& reader) {
    // Sorts by time and keeps events of equal time in the order they were written. raiseEventsUpTo
    // relies on this, as it stops at the first event that is not due.
    std::multimap<float, Event<>> byTime;
    for (const Reader& event : reader.elements()) {
        event.allowOnly({"time", "calls"});
        byTime.emplace(readTime(event["time"]), read<Event<>>(event["calls"]));
    }
    for (const auto& [time, calls] : byTime) {
        events_.push_back({time, calls});
    }
}

void State::readBehaviours(const Reader& reader) {
    const Registry& registry = reader.scene().registry();
    for (const Reader& fields : reader.elements()) {
        registry.fill(*behaviours_.emplace_back(registry.create<StateBehaviour>(fields)), fields);
    }
}

float State::naturalDuration() const {
    float last = events_.empty() ? 0 : events_.back().time;
    for (const Track& track : tracks_) {
        last = std::max(last, track.lastKeyTime());
    }
    return last;
}

bool State::hasPlayed(float passes) const {
    // With a duration of 2, 1.5 passes are over after 3 seconds. A duration of 0 counts as played
    // at once.
    return elapsed_ + kTimeRounding >= static_cast<double>(passes) * duration_;
}

void State::enter(Animator& animator, int layer, float blendSeconds) {
    elapsed_ = position_ = 0;
    nextEvent_ = 0;
    blendSeconds_ = blendSeconds;
    for (Track& track : tracks_) {
        track.rewind();
    }
    // Tracks go first, so that behaviours and events find the objects that those switch on.
    applyTracks(animator, 0);
    for (const auto& behaviour : behaviours_) {
        animator.scene().guard(
            animator, [&] { behaviour->onStateEnter(animator, {name_, duration_}, layer); });
    }
    raiseEventsUpTo(animator, 0);
}

void State::advance(Animator& animator, double seconds) {
    elapsed_ += seconds;
    position_ += seconds;
    if (loops_ && position_ >= duration_) {
        // Whole passes that fit into one frame are skipped, so a tiny loop cannot stall the scene.
        raiseEventsUpTo(animator, duration_);
        nextEvent_ = 0;
        position_ = std::fmod(position_, duration_);
    }
    applyTracks(animator, position_);
    raiseEventsUpTo(animator, position_);
}

void State::leave(Animator& animator, int layer) {
    for (const auto& behaviour : behaviours_) {
        animator.scene().guard(
            animator, [&] { behaviour->onStateExit(animator, {name_, duration_}, layer); });
    }
}

void State::applyTracks(Animator& animator, double time) {
    // Without a loop position_ grows past the end, so the time is held at the last moment.
    const auto at = static_cast<float>(std::min<double>(time, duration_));
    const bool isBlending = elapsed_ + kTimeRounding < blendSeconds_;
    // A blend of 0.5 seconds has a weight of 0.2 after 0.1 seconds. Without a blend the weight is
    // 1 and nothing is divided by 0.
    const float weight = isBlending ? static_cast<float>(elapsed_ / blendSeconds_) : 1;
    for (Track& track : tracks_) {
        animator.scene().guard(animator, [&] { track.apply(at, weight); });
    }
}

void State::raiseEventsUpTo(Animator& animator, double time) {
    while (nextEvent_ < events_.size() && events_[nextEvent_].time <= time + kTimeRounding) {
        // The index moves on before the calls run, so an event that fails is not raised again in
        // this pass.
        const Event<>& calls = events_[nextEvent_++].calls;
        animator.scene().guard(animator, [&] { calls.invoke(); });
    }
}

}  // namespace lumenstage
