/*
 * Switches authored sets of scene objects on and off. ObjectPhaser addresses them by phase number,
 * while tapSwitch steps through a ring of models. ShowOnlyPhase and showOnly both hide everything
 * listed before they show the choice.
 */
#include "lumenstage/components/switching/object_phaser.h"

#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {

void ObjectPhaser::Phase::describe(RecordType<Phase>& type) {
    type.field("name", &Phase::name)
        .field("ActiveAndChildren", &Phase::ActiveAndChildren)
        .field("ActiveAlone", &Phase::ActiveAlone)
        .ignored("showPhase");
}

void ObjectPhaser::Phase::SetPhaseActive(bool isActive) const {
    for (const Handle<SceneObject>& top : ActiveAndChildren) {
        // Inactive objects must be included, or those hidden by an earlier call would not be found
        // when the phase is shown again.
        for (SceneObject* object : top->descendants(Search::IncludingInactive)) {
            object->setActive(isActive);
        }
    }
    for (const Handle<SceneObject>& object : ActiveAlone) {
        object->setActive(isActive);
    }
}

void ObjectPhaser::describe(ComponentType<ObjectPhaser>& type) {
    type.ignored("previewIndex")
        .field("phases", &ObjectPhaser::phases)
        .operation("ShowOnlyPhase", &ObjectPhaser::ShowOnlyPhase)
        .operation("ShowPhase", &ObjectPhaser::ShowPhase)
        .operation("HidePhase", &ObjectPhaser::HidePhase);
}

void ObjectPhaser::ShowOnlyPhase(int index) {
    // Hiding comes first because phases may share objects: one listed in phases 0 and 2 would
    // otherwise be switched off again after phase 0 was shown.
    for (const Phase& phase : phases) {
        phase.SetPhaseActive(false);
    }
    ShowPhase(index);
    currentPhase_ = index;
}

void tapSwitch::describe(ComponentType<tapSwitch>& type) {
    type.field("models", &tapSwitch::models)
        .field("current", &tapSwitch::current)
        .operation("Switch", &tapSwitch::Switch);
}

void tapSwitch::Switch() {
    // With three models, current goes 0, 1, 2, 0. The signed size makes the bound -1 for an empty
    // list, so current becomes 0 and the lookup in showOnly fails.
    current = current < std::ssize(models) - 1 ? current + 1 : 0;
    showOnly(current);
}

void tapSwitch::showOnly(int index) const {
    for (const Handle<SceneObject>& model : models) {
        model->setActive(false);
    }
    at(models, index)->setActive(true);
}

}  // namespace lumenstage
