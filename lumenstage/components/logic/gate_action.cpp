/*
 * Completes an action once all the requirements in a list are satisfied. Setting one, by index or
 * by name, marks it and checks the whole list straight away, while ResetAllRequirements clears the
 * marks without a check. Completion leaves the marks set, so each later check calls Complete again
 * until a mark is cleared.
 */
#include "lumenstage/components/logic/gate_action.h"

#include <algorithm>

#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {

void GateAction::Requirement::describe(RecordType<Requirement>& type) {
    type.field("name", &Requirement::name).field("satisfied", &Requirement::satisfied);
}

void GateAction::describe(ComponentType<GateAction>& type) {
    type.field("Action", &GateAction::Action)
        .field("requirements", &GateAction::requirements)
        .operation("ResetAllRequirements", &GateAction::ResetAllRequirements)
        .operation("CheckRequirements", &GateAction::CheckRequirements)
        .overload<int>("SetRequirement", &GateAction::SetRequirement)
        .overload<const std::string&>("SetRequirement", &GateAction::SetRequirement)
        .overload<int>("ResetRequirement", &GateAction::ResetRequirement)
        .overload<const std::string&>("ResetRequirement", &GateAction::ResetRequirement);
}

void GateAction::SetRequirement(int index) {
    at(requirements, index).satisfied = true;
    CheckRequirements();
}

void GateAction::SetRequirement(const std::string& name) {
    mark(name, true);
    CheckRequirements();
}

void GateAction::ResetAllRequirements() {
    for (Requirement& requirement : requirements) {
        requirement.satisfied = false;
    }
}

void GateAction::CheckRequirements() {
    // This holds for an empty list too, so a gate without requirements completes at each check.
    if (std::ranges::all_of(requirements, &Requirement::satisfied)) {
        Action.Complete();
    }
}

// Requirements that share a name change together. An unknown name changes nothing, yet
// SetRequirement still checks the list afterwards.
void GateAction::mark(const std::string& name, bool satisfied) {
    for (Requirement& requirement : requirements) {
        if (requirement.name == name) {
            requirement.satisfied = satisfied;
        }
    }
}

}  // namespace lumenstage
