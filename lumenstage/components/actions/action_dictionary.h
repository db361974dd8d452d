#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lumenstage/components/actions/action_lists.h"

namespace lumenstage {

/// Named actions in named groups, which states and events call by the path "Group/Name".
class NCActionDictionary : public NCStageBehaviour {
public:
    using ActionDictionaryNode = NamedAction;

    struct ActionDictionaryGroup {
        static void describe(RecordType<ActionDictionaryGroup>& type);

        std::string GroupName;
        std::vector<ActionDictionaryNode> Nodes;
    };

    static void describe(ComponentType<NCActionDictionary>& type);
    std::string GetComments() const override;

    /// A path that leads nowhere is logged and does not end the caller's work.
    void CallActionByPath(const std::string& path);

    // Authoring tools keep the references; the player never needs them.
    void AddReferenceByPath(const std::string& path, std::string reference);
    void UpdateReferences() const {}

    std::vector<ActionDictionaryGroup> groups;

private:
    /// Searches only the first group of that name. Null, and an error in the log, for a bad path.
    ActionDictionaryNode* GetActionByPath(std::string_view path);
};

}  // namespace lumenstage
