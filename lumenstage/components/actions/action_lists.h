#pragma once

#include <string>
#include <vector>

#include "lumenstage/components/base/nc_stage_behaviour.h"
#include "lumenstage/components/events/nc_event.h"

namespace lumenstage {

/// Events that the bank callers on animator states complete by number.
class ActionBank : public Component {
public:
    static void describe(ComponentType<ActionBank>& type);

    /// For those callers only: it is not open to authors' events.
    void CallActionByIndex(int index) { at(actions, index).Complete(); }

    std::vector<NCEvent> actions;
};

/// A plain event with a name. It runs on every call, whatever NCEvent::ActionsAllowed says.
struct NamedAction {
    static void describe(RecordType<NamedAction>& type);

    std::string NodeName;
    Event<> Action;
    /// The callers that use it, as a note for authors.
    std::vector<std::string> References;
};

/// Named actions that states and events call by number.
class ActionList : public NCStageBehaviour {
public:
    using ActionListNode = NamedAction;

    static void describe(ComponentType<ActionList>& type);
    std::string GetComments() const override;

    void CallActionByIndex(int index) const { at(actions, index).Action.invoke(); }

    // Authoring tools keep the references; the player never needs them.
    void AddReferenceByIndex(int index, std::string reference);
    void UpdateReferences() const {}

    std::vector<ActionListNode> actions;
};

/// Completes a list of events forwards or backwards. Their listeners may edit the list.
class OrderedEventCaller : public Component {
public:
    static void describe(ComponentType<OrderedEventCaller>& type);

    /// Goes on to events that are appended meanwhile.
    void CallInOrder();
    void CallInReverse();

    std::vector<NCEvent> Events;
};

}  // namespace lumenstage
