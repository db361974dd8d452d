/*
 * Reads the states and transitions of one animator layer and runs them. Reading turns state names
 * into positions in states_, so that running compares numbers alone. A step first plays or enters
 * a state and then looks for a transition that is due, which consumes its conditions, leaves the
 * old state and enters the new one. current_ is empty until a step has entered a state, and
 * isDue() may be called only after that.
 */
#include "lumenstage/scene/animation/state_machine.h"

#include <algorithm>

#include "lumenstage/scene/types/reading.h"

namespace lumenstage {

StateMachine::Transition::Transition(const Reader& reader, const StateNumbers& states,
                                     Parameters& parameters) {
    const auto stateNamed = [&](const Reader& name) {
        const auto found = states.find(name.asText());
        if (found == states.end()) {
            name.fail("there is no state \"" + name.asText() + "\"");
        }
        return found->second;
    };

    reader.allowOnly({"from", "to", "when", "exitTime", "blend"});
    to = stateNamed(reader["to"]);
    if (const std::optional<Reader> name = reader.find("from")) {
        from = stateNamed(*name);
    }
    if (const std::optional<Reader> when = reader.find("when")) {
        for (const Reader& condition : when->isList() ? when->elements() : std::vector{*when}) {
            conditions.emplace_back(condition, parameters);
        }
    }
    if (const std::optional<Reader> passes = reader.find("exitTime")) {
        exitTime = readTime(*passes);
    } else if (conditions.empty()) {
        // With no conditions nothing else would hold the transition back, so it waits for one full
        // pass. With conditions alone exitTime stays 0 and they decide.
        exitTime = 1;
    }
    if (const std::optional<Reader> blend = reader.find("blend")) {
        blendSeconds = readTime(*blend);
    }
}

StateMachine::StateMachine(const Reader& reader, Parameters& parameters, int layer)
    : layer_(layer) {
    const Reader states = reader["states"];
    readInto(states, states_);
    if (states_.empty()) {
        states.fail("expected at least one state");
    }
    StateNumbers numbers;
    for (const State& state : states_) {
        // The size is taken before the insertion, so the first name gets 0 and the second 1,
        // matching the positions in states_.
        if (!numbers.emplace(state.name(), numbers.size()).second) {
            states.fail("several states are named \"" + state.name() + "\"");
        }
    }
    if (const std::optional<Reader> transitions = reader.find("transitions")) {
        for (const Reader& transition : transitions->elements()) {
            transitions_.emplace_back(transition, numbers, parameters);
        }
    }
}

std::string_view StateMachine::stateName() const {
    return current_ ? std::string_view(states_[*current_].name()) : std::string_view();
}

void StateMachine::step(Animator& animator, double seconds) {
    if (current_) {
        states_[*current_].advance(animator, seconds);
    } else {
        enter(animator, 0, 0);
    }
    // When several transitions are due, the one listed first wins, and the conditions of the
    // others are not consumed.
    const auto due = std::ranges::find_if(
        transitions_, [this](const Transition& transition) { return isDue(transition); });
    if (due == transitions_.end()) {
        return;
    }
    std::ranges::for_each(due->conditions, &Condition::consume);
    states_[*current_].leave(animator, layer_);
    enter(animator, due->to, due->blendSeconds);
}

bool StateMachine::isDue(const Transition& transition) const {
    // A transition without `from` to state 2 is not due while state 2 is current, so it does not
    // restart it over and over. One that names 2 as both `from` and `to` may do so.
    const bool leadsOut = transition.from ? transition.from == current_ : transition.to != current_;
    return leadsOut && states_[*current_].hasPlayed(transition.exitTime) &&
           std::ranges::all_of(transition.conditions, &Condition::holds);
}

void StateMachine::enter(Animator& animator, std::size_t state, float blendSeconds) {
    current_ = state;
    states_[state].enter(animator, layer_, blendSeconds);
}

}  // namespace lumenstage
