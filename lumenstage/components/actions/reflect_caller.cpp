/*
 * Looks an operation up by name at run time and runs the first match. The object comes first, then
 * its components in their order; each is looked up by its own registered type, and the search ends
 * after one call.
 */
#include "lumenstage/components/actions/reflect_caller.h"

#include <vector>

#include "lumenstage/scene/events/wired_call.h"
#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/registry.h"

namespace lumenstage {

void ReflectCaller::describe(ComponentType<ReflectCaller>& type) {
    type.field("stageObjToCall", &ReflectCaller::stageObjToCall)
        .field("MethodToCall", &ReflectCaller::MethodToCall)
        .operation("CallMethodToCall", &ReflectCaller::CallMethodToCall)
        .ignored("bindingFlags");
}

void ReflectCaller::CallMethodToCall() const {
    std::vector<Entity*> candidates{&*stageObjToCall};
    for (const auto& component : stageObjToCall->components()) {
        candidates.push_back(component.get());
    }
    for (Entity* target : candidates) {
        const TypeInfo& type = scene().registry().typeOf(*target);
        // Only an operation without an argument matches. A candidate whose operation of that name
        // takes a value is passed over, and the search goes on to the next.
        if (const Operation* operation = type.findOperation(MethodToCall, ValueKind::None)) {
            // As a wired call, so that one that leads back here meets the limit on nesting.
            const WiredCall call(*target, *operation);
            call();
            return;
        }
    }
    throw MissingObjectError("\"" + stageObjToCall->name() + "\" has no operation \"" +
                             MethodToCall + "\"");
}

}  // namespace lumenstage
