/*
 * Makes the authored calls when an animator enters or leaves a state. The base class turns both
 * moments into one callActions call with a flag, and each subclass picks its OnEnter or OnExit
 * record by that flag. All of them first fill an empty container handle from the animated object,
 * then call into the container by index or by path if the record asks for it.
 */
#include "lumenstage/components/states/action_callers.h"

#include "lumenstage/scene/animation/animator.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {
namespace {

// Leaves an authored container alone. One that is found is stored in the behaviour's own field, so
// later state changes skip the search; while the field stays empty, each call searches again.
template <class Container>
void findIfEmpty(Handle<Container>& container, const SceneObject& animated) {
    if (!container) {
        container = animated.find<Container>();
    }
}

}  // namespace

void ActionCaller::onStateEnter(Animator& animator, const StateInfo& /*state*/, int /*layer*/) {
    // True stands for entering. The state and the layer are not passed on, so subclasses cannot
    // tell them apart.
    callActions(animator.object(), true);
}

void ActionCaller::onStateExit(Animator& animator, const StateInfo& /*state*/, int /*layer*/) {
    callActions(animator.object(), false);
}

void ActionBankCaller::ActionOpportunity::describe(RecordType<ActionOpportunity>& type) {
    type.field("shouldCallAction", &ActionOpportunity::shouldCallAction)
        .field("actionIndex", &ActionOpportunity::actionIndex);
}

void ActionBankCaller::describe(ComponentType<ActionBankCaller>& type) {
    type.field("OnEnter", &ActionBankCaller::OnEnter)
        .field("OnExit", &ActionBankCaller::OnExit)
        .field("ab", &ActionBankCaller::ab);
}

void ActionBankCaller::callActions(const SceneObject& animated, bool entering) {
    // Runs before the flag is checked, so the search happens even when no call is due.
    findIfEmpty(ab, animated);
    // The record is bound by reference, not copied, and its index is read only when the flag is
    // set.
    if (const ActionOpportunity& due = entering ? OnEnter : OnExit; due.shouldCallAction) {
        ab->CallActionByIndex(due.actionIndex);
    }
}

void ActionBankCallerFixed::ActionOpportunity::describe(RecordType<ActionOpportunity>& type) {
    type.field("shouldCallAction", &ActionOpportunity::shouldCallAction)
        .field("actionIndices", &ActionOpportunity::actionIndices);
}

void ActionBankCallerFixed::describe(ComponentType<ActionBankCallerFixed>& type) {
    type.field("OnEnter", &ActionBankCallerFixed::OnEnter)
        .field("OnExit", &ActionBankCallerFixed::OnExit)
        .field("ab", &ActionBankCallerFixed::ab);
}

void ActionBankCallerFixed::callActions(const SceneObject& animated, bool entering) {
    findIfEmpty(ab, animated);
    if (const ActionOpportunity& due = entering ? OnEnter : OnExit; due.shouldCallAction) {
        // Calls follow the authored order. An index listed twice is called twice, and an empty
        // list calls nothing even with the flag set.
        for (const int index : due.actionIndices) {
            ab->CallActionByIndex(index);
        }
    }
}

void ActionListCaller::ActionListOpportunity::describe(RecordType<ActionListOpportunity>& type) {
    type.field("ShouldCallAction", &ActionListOpportunity::ShouldCallAction)
        .field("ActionIndices", &ActionListOpportunity::ActionIndices);
}

void ActionListCaller::describe(ComponentType<ActionListCaller>& type) {
    type.field("OnEnter", &ActionListCaller::OnEnter)
        .field("OnExit", &ActionListCaller::OnExit)
        .field("actionList", &ActionListCaller::actionList);
}

void ActionListCaller::callActions(const SceneObject& animated, bool entering) {
    findIfEmpty(actionList, animated);
    if (const ActionListOpportunity& due = entering ? OnEnter : OnExit; due.ShouldCallAction) {
        for (const int index : due.ActionIndices) {
            // As with the bank, each index is its own call, here on an ActionList.
            actionList->CallActionByIndex(index);
        }
    }
}

void ActionDictionaryCaller::ActionDictionaryOpportunity::describe(
    RecordType<ActionDictionaryOpportunity>& type) {
    type.field("ShouldCallAction", &ActionDictionaryOpportunity::ShouldCallAction)
        .field("ActionPaths", &ActionDictionaryOpportunity::ActionPaths);
}

void ActionDictionaryCaller::describe(ComponentType<ActionDictionaryCaller>& type) {
    type.field("OnEnter", &ActionDictionaryCaller::OnEnter)
        .field("OnExit", &ActionDictionaryCaller::OnExit)
        .field("actionDict", &ActionDictionaryCaller::actionDict);
}

void ActionDictionaryCaller::callActions(const SceneObject& animated, bool entering) {
    findIfEmpty(actionDict, animated);
    if (const ActionDictionaryOpportunity& due = entering ? OnEnter : OnExit;
        due.ShouldCallAction) {
        // Entries here are paths in a dictionary and not numbers, so they do not depend on the
        // order of its actions.
        for (const std::string& path : due.ActionPaths) {
            actionDict->CallActionByPath(path);
        }
    }
}

}  // namespace lumenstage
