/*
 * Changes what a renderer draws with in two ways: MaterialTransition exchanges which material the
 * renderer points to, while QueueSetter writes into the material itself.
 */
#include "lumenstage/components/switching/material_switches.h"

#include <utility>

#include "lumenstage/scene/drawing/renderers.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {

void MaterialTransition::describe(ComponentType<MaterialTransition>& type) {
    type.field("newMaterial", &MaterialTransition::newMaterial)
        .field("oldMaterial", &MaterialTransition::oldMaterial)
        .operation("Transition", &MaterialTransition::Transition)
        .operation("TransitionBack", &MaterialTransition::TransitionBack);
}

void MaterialTransition::Transition() {
    // newMaterial is copied, not moved, so it stays set for another call; the renderer's former
    // material lands in oldMaterial.
    oldMaterial = std::exchange(object().get<Renderer>().material, newMaterial);
}

void MaterialTransition::TransitionBack() {
    // Null if no former material was stored or authored, and the renderer then keeps the one it
    // has.
    if (oldMaterial) {
        object().get<Renderer>().material = oldMaterial;
    }
}

void QueueSetter::describe(ComponentType<QueueSetter>& type) {
    type.field("renderQueue", &QueueSetter::renderQueue);
}

void QueueSetter::start() {
    required(object().get<MeshRenderer>().material, "the mesh has no material").renderQueue =
        renderQueue;
}

}  // namespace lumenstage
