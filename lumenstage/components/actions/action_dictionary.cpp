/*
 * Finds an action by a path of group and name, and runs it or notes a caller on it. Both public
 * methods go through GetActionByPath(), which splits the path, takes the first group with that
 * name and then looks through its nodes. A null result has already been logged, so they do nothing
 * more.
 */
#include "lumenstage/components/actions/action_dictionary.h"

#include <algorithm>

#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {
namespace {

/// Empty segments count, so there is always at least one.
std::vector<std::string_view> segmentsOf(std::string_view path) {
    std::vector<std::string_view> segments;
    // "Door/Open" gives "Door" at 0 and "Open" at 5, and the next start, 10, is past the size of
    // 9. After the last slash find() returns npos, and substr() cuts the huge count to what is
    // left. The views point into path, which must outlive them.
    for (std::size_t start = 0; start <= path.size(); start += segments.back().size() + 1) {
        segments.push_back(path.substr(start, path.find('/', start) - start));
    }
    return segments;
}

}  // namespace

void NCActionDictionary::ActionDictionaryGroup::describe(RecordType<ActionDictionaryGroup>& type) {
    type.field("GroupName", &ActionDictionaryGroup::GroupName)
        .field("Nodes", &ActionDictionaryGroup::Nodes);
}

void NCActionDictionary::describe(ComponentType<NCActionDictionary>& type) {
    type.field("groups", &NCActionDictionary::groups)
        .operation("CallActionByPath", &NCActionDictionary::CallActionByPath)
        .operation("UpdateReferences", &NCActionDictionary::UpdateReferences);
}

std::string NCActionDictionary::GetComments() const {
    return "Animator state machines control the scene at run time through the named events of this "
           "component. The ActionDictionaryCaller state behaviours reference these events as "
           "\"Group/Name\".";
}

void NCActionDictionary::CallActionByPath(const std::string& path) {
    if (const ActionDictionaryNode* node = GetActionByPath(path)) {
        node->Action.invoke();
    }
}

void NCActionDictionary::AddReferenceByPath(const std::string& path, std::string reference) {
    if (ActionDictionaryNode* node = GetActionByPath(path)) {
        node->References.push_back(std::move(reference));
    }
}

// Segments after the second are ignored, so "Door/Open/Now" finds "Open" too. The pointer goes
// into the group's Nodes and holds only until that vector changes.
NamedAction* NCActionDictionary::GetActionByPath(std::string_view path) {
    const std::vector<std::string_view> segments = segmentsOf(path);
    const auto group = std::ranges::find(groups, segments[0], &ActionDictionaryGroup::GroupName);
    if (group == groups.end()) {
        scene().log().error("Bad path: group not found.");
        return nullptr;
    }
    for (ActionDictionaryNode& node : group->Nodes) {
        if (node.NodeName == at(segments, 1)) {
            return &node;
        }
    }
    scene().log().error("Bad path: node not found");
    return nullptr;
}

}  // namespace lumenstage
