#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "lumenstage/scene/animation/parameters.h"
#include "lumenstage/scene/animation/state.h"

namespace lumenstage {

/// One layer of an animator: states, of which it is in one, and the transitions between them.
class StateMachine {
public:
    /// Reads the members "states" and "transitions". The parameters must outlive the machine.
    StateMachine(const Reader& reader, Parameters& parameters, int layer);

    /// Empty until the first step.
    std::string_view stateName() const;

    /// Enters the first state or plays the present one, and then takes at most one transition, so
    /// that states which lead to each other in a circle cannot hold a frame up.
    void step(Animator& animator, double seconds);
    /// The next step enters the first state again.
    void rewind() { current_.reset(); }

private:
    using StateNumbers = std::map<std::string_view, std::size_t>;

    struct Transition {
        Transition(const Reader& reader, const StateNumbers& states, Parameters& parameters);

        /// Empty for a transition from every state but `to`.
        std::optional<std::size_t> from;
        std::size_t to = 0;
        std::vector<Condition> conditions;
        /// In passes through the animation of the state that is left.
        float exitTime = 0;
        float blendSeconds = 0;
    };

    bool isDue(const Transition& transition) const;
    void enter(Animator& animator, std::size_t state, float blendSeconds);

    int layer_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::optional<std::size_t> current_;
};

}  // namespace lumenstage
