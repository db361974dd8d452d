#include "lumenstage/utilities/stage_object_tools.h"

namespace lumenstage::StageObjectTools {

SceneObject* GetChildWithName(SceneObject& parent, std::string_view name, bool includeInactive) {
    for (SceneObject* object :
         parent.descendants(includeInactive ? Search::IncludingInactive : Search::ActiveOnly)) {
        if (object->name() == name) {
            return object;
        }
    }
    return nullptr;
}

void LookAroundY(Transform& looker, const Transform& target) {
    const Plane level = Plane::through(looker.position(), looker.up());
    looker.lookAt(level.closestPoint(target.position()), looker.up());
}

}  // namespace lumenstage::StageObjectTools
