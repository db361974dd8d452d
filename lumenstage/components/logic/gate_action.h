#pragma once

#include <string>
#include <vector>

#include "lumenstage/components/events/nc_event.h"

namespace lumenstage {

/// Completes an event whenever a check finds all of its requirements satisfied.
class GateAction : public Component {
public:
    struct Requirement {
        static void describe(RecordType<Requirement>& type);

        std::string name;
        bool satisfied = false;
    };

    static void describe(ComponentType<GateAction>& type);

    // Setting checks, and resetting does not. A name stands for every requirement that has it.
    void SetRequirement(int index);
    void SetRequirement(const std::string& name);
    void ResetRequirement(int index) { at(requirements, index).satisfied = false; }
    void ResetRequirement(const std::string& name) { mark(name, false); }
    void ResetAllRequirements();
    void CheckRequirements();

    NCEvent Action;
    std::vector<Requirement> requirements;

private:
    void mark(const std::string& name, bool satisfied);
};

}  // namespace lumenstage
