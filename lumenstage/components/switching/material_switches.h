#pragma once

#include <memory>

#include "lumenstage/scene/assets/material.h"
#include "lumenstage/scene/objects/component.h"

namespace lumenstage {

/// Gives its object's renderer another material, and the former one back.
class MaterialTransition : public Component {
public:
    static void describe(ComponentType<MaterialTransition>& type);

    void Transition();
    void TransitionBack();

    std::shared_ptr<Material> newMaterial;
    std::shared_ptr<Material> oldMaterial;
};

/// At start, sets the render queue of its mesh's material, for every object that shares it.
class QueueSetter : public Component {
public:
    static void describe(ComponentType<QueueSetter>& type);

    int renderQueue = 0;

private:
    void start() override;
};

}  // namespace lumenstage
