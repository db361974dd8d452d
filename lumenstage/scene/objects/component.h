#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lumenstage/scene/objects/handle.h"
#include "lumenstage/scene/tasks/task.h"
#include "lumenstage/scene/types/fwd.h"

namespace lumenstage {

class Scene;
class SceneObject;
class Transform;
struct Platform;

/// A behaviour or a piece of data on a scene object, which owns it. Main thread only.
///
/// A component is made with its default constructor, given its authored fields, and only then told
/// of its life through the private virtual functions below. The scene logs what they throw.
class Component : public Entity {
public:
    static void describe(ComponentType<Component>& type);

    SceneObject& object() const { return *object_; }
    Transform& transform() const;
    Scene& scene() const;
    Platform& platform() const;
    const Clock& clock() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// True from onEnable() until onDisable().
    bool isActiveAndEnabled() const { return running_; }

    /// Removes the component from its object at the end of the frame.
    void destroy();

    /// Runs `task` up to its first wait and resumes it from the frame loop. Tasks end when the
    /// object is deactivated or the component destroyed, but not when it is merely disabled. On an
    /// inactive object the task does not start, and an error is logged.
    TaskHandle startTask(Task task, std::string name = {});
    /// Timed calls, in game time. They are tasks with a name, and run no sooner than next frame.
    void callLater(std::string name, float delay, std::function<void()> call);
    void callRepeating(std::string name, float delay, float interval, std::function<void()> call);
    /// Stops the tasks and timed calls of that name.
    void stopTasks(std::string_view name);
    void stopAllTasks();

private:
    friend class Lifecycle;
    friend class SceneObject;

    /// Once, when the object is first active, even if the component is disabled. Objects that are
    /// activated together all wake before any of them is enabled.
    virtual void wake() {}
    virtual void onEnable() {}
    /// Once, before the first update.
    virtual void start() {}
    /// Every frame. A component that does not override these is asked once and then costs nothing.
    virtual void update() { updates_ = false; }
    virtual void lateUpdate() { updatesLate_ = false; }
    virtual void onDisable() {}
    /// Only for a component that has woken.
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}

    SceneObject* object_ = nullptr;
    bool enabled_ : 1 = true;
    bool woken_ : 1 = false;
    bool running_ : 1 = false;
    bool started_ : 1 = false;
    bool retired_ : 1 = false;
    bool updates_ : 1 = true;
    bool updatesLate_ : 1 = true;

    // Its places in the life cycle's lists, so that it can leave them at once.
    static constexpr std::uint32_t kUnlisted = ~std::uint32_t{0};
    friend class ComponentList;
    std::uint32_t typeSlot_ = kUnlisted;
    std::uint32_t updateSlot_ = kUnlisted;
    std::uint32_t lateUpdateSlot_ = kUnlisted;

    std::vector<TaskHandle> tasks_;
};

}  // namespace lumenstage
