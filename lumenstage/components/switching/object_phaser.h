#pragma once

#include <string>
#include <vector>

#include "lumenstage/scene/objects/scene_object.h"

namespace lumenstage {

/// Switches groups of objects on and off by number.
class ObjectPhaser : public Component {
public:
    struct Phase {
        static void describe(RecordType<Phase>& type);

        void SetPhaseActive(bool isActive) const;

        std::string name;
        /// Switched together with all their descendants, even those authored as inactive.
        std::vector<Handle<SceneObject>> ActiveAndChildren;
        std::vector<Handle<SceneObject>> ActiveAlone;
    };

    static void describe(ComponentType<ObjectPhaser>& type);

    /// An index out of range fails only after every phase has been hidden.
    void ShowOnlyPhase(int index);
    void ShowPhase(int index) { at(phases, index).SetPhaseActive(true); }
    void HidePhase(int index) { at(phases, index).SetPhaseActive(false); }
    /// The last phase given to ShowOnlyPhase.
    int CurrentPhase() const { return currentPhase_; }

    std::vector<Phase> phases;

private:
    int currentPhase_ = 0;
};

/// Shows one model at a time, beginning with the first.
class tapSwitch : public Component {
public:
    static void describe(ComponentType<tapSwitch>& type);

    /// Goes on to the next model, and from the last to the first.
    void Switch();

    std::vector<Handle<SceneObject>> models;
    int current = 0;

private:
    void start() override { showOnly(0); }
    void showOnly(int index) const;
};

}  // namespace lumenstage
