#pragma once

#include <memory>
#include <string>
#include <vector>

#include "lumenstage/scene/animation/state_behaviour.h"
#include "lumenstage/scene/animation/track.h"
#include "lumenstage/scene/events/event.h"

namespace lumenstage {

/// One state of an animator: an animation made of tracks and timed events, and the behaviours that
/// run when it is entered and left. Each of them is called by itself, with its errors logged.
class State {
public:
    void readFrom(const Reader& reader);

    const std::string& name() const { return name_; }
    /// Whether the animation has played that many times its duration since the state was entered.
    bool hasPlayed(float passes) const;

    /// The tracks take `blendSeconds` to take their properties over from the values that they have.
    void enter(Animator& animator, int layer, float blendSeconds);
    void advance(Animator& animator, double seconds);
    void leave(Animator& animator, int layer);

private:
    struct TimedEvent {
        float time = 0;
        Event<> calls;
    };

    void readEvents(const Reader& reader);
    void readBehaviours(const Reader& reader);
    float naturalDuration() const;
    void applyTracks(Animator& animator, double time);
    void raiseEventsUpTo(Animator& animator, double time);

    std::string name_;
    float duration_ = 0;
    bool loops_ = false;
    std::vector<Track> tracks_;
    /// In order of time.
    std::vector<TimedEvent> events_;
    std::vector<std::unique_ptr<StateBehaviour>> behaviours_;

    double elapsed_ = 0;
    /// Within the present pass of the animation.
    double position_ = 0;
    float blendSeconds_ = 0;
    std::size_t nextEvent_ = 0;
};

}  // namespace lumenstage
