/*
 * Registers the fields and operations of the numbered and ordered action components, and runs
 * event lists in either direction. The named action record that ActionList and NCActionDictionary
 * share is described here too.
 */
#include "lumenstage/components/actions/action_lists.h"

#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {

void ActionBank::describe(ComponentType<ActionBank>& type) {
    type.field("actions", &ActionBank::actions);
}

void NamedAction::describe(RecordType<NamedAction>& type) {
    type.field("NodeName", &NamedAction::NodeName)
        .field("Action", &NamedAction::Action)
        .field("References", &NamedAction::References);
}

void ActionList::describe(ComponentType<ActionList>& type) {
    type.field("actions", &ActionList::actions)
        .operation("CallActionByIndex", &ActionList::CallActionByIndex)
        .operation("UpdateReferences", &ActionList::UpdateReferences);
}

std::string ActionList::GetComments() const {
    return "Similar to ActionDictionary, except using single-tier integer indexing. Pairs well "
           "with ObjectPhaser, Carousel, etc. where the integer can be fed dynamically.";
}

void ActionList::AddReferenceByIndex(int index, std::string reference) {
    at(actions, index).References.push_back(std::move(reference));
}

void OrderedEventCaller::describe(ComponentType<OrderedEventCaller>& type) {
    type.field("Events", &OrderedEventCaller::Events)
        .operation("CallInOrder", &OrderedEventCaller::CallInOrder)
        .operation("CallInReverse", &OrderedEventCaller::CallInReverse);
}

void OrderedEventCaller::CallInOrder() {
    // Works with an index and a fresh size each time, not iterators, because a listener may make
    // the vector grow and move. With two events, one appended by the first runs third.
    for (std::size_t index = 0; index < Events.size(); ++index) {
        Events[index].Complete();
    }
}

void OrderedEventCaller::CallInReverse() {
    // The signed index lets an empty list start at -1 and end at once. Events appended meanwhile
    // are not reached. A listener may also shorten the list, so index can lie past its end when
    // at() gets it.
    for (auto index = std::ssize(Events) - 1; index >= 0; --index) {
        at(Events, index).Complete();
    }
}

}  // namespace lumenstage
