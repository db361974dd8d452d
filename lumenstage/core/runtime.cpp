#include "lumenstage/core/runtime.h"

#include "lumenstage/components/register.h"
#include "lumenstage/scene/register.h"
#include "lumenstage/scene/types/registry.h"

namespace lumenstage {

const Registry& runtimeRegistry() {
    static const Registry registry = [] {
        Registry all;
        registerSceneTypes(all);
        registerToolbox(all);
        return all;
    }();
    return registry;
}

}  // namespace lumenstage
