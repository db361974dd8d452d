#pragma once

#include <map>
#include <typeindex>
#include <vector>

#include "lumenstage/scene/objects/component_list.h"
#include "lumenstage/scene/objects/scene_object.h"

namespace lumenstage {

/// Makes the life-cycle calls of a scene's components. It belongs to Scene; components never use
/// it.
///
/// Any of these calls may activate, add or destroy anything. That is safe because each call follows
/// from a component's state at that moment, and because nothing is freed before endFrame().
class Lifecycle {
public:
    explicit Lifecycle(Scene& scene) : scene_(scene) {}

    /// Makes the calls that a change of activity, parent or the enabled flag has made due.
    void settle(SceneObject& object);
    void settle(Component& component);

    void startNewComponents();
    void update();
    void lateUpdate();
    void announcePause(bool paused);
    void announceQuit();

    void destroyLater(SceneObject& object) { doomedObjects_.emplace_back(object); }
    void destroyLater(Component& component) { doomedComponents_.emplace_back(component); }
    /// Disables `object` and all below it for good and tells their components so.
    void retire(SceneObject& object);
    void endFrame();

    /// The enabled components of active objects, by their exact class.
    const std::map<std::type_index, ComponentList>& enabledByType() const { return enabled_; }

private:
    void spreadActivity(SceneObject& object, std::vector<Component*>& affected);
    void wake(Component& component);
    void enable(Component& component);
    void disable(Component& component);
    void retire(Component& component);
    void joinUpdates(Component& component);
    ComponentList& listOf(const Component& component);

    Scene& scene_;
    std::map<std::type_index, ComponentList> enabled_;
    ComponentList updating_{&Component::updateSlot_};
    ComponentList updatingLate_{&Component::lateUpdateSlot_};
    std::vector<Handle<Component>> unstarted_;
    std::vector<Handle<SceneObject>> doomedObjects_;
    std::vector<Handle<Component>> doomedComponents_;
};

}  // namespace lumenstage
