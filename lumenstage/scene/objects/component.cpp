/*
 * Gives components access to their scene through the object that owns them, and runs their tasks
 * and timed calls. Changes to the enabled state and destruction are passed on to the scene's life
 * cycle. Timed calls are coroutines started through startTask(), so they obey the same rules and
 * are stopped by the same functions.
 */
#include "lumenstage/scene/objects/component.h"

#include <algorithm>
#include <utility>

#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/tasks/scheduler.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {
namespace {

// The function is taken by value because the coroutine outlives the caller's argument.
Task callOnce(float delay, std::function<void()> call) {
    co_await waitSeconds(delay);
    call();
}

Task callForever(Component* owner, float delay, float interval, std::function<void()> call) {
    const Clock& clock = owner->clock();
    double due = clock.time() + delay;
    while (true) {
        // Waiting for a fixed due time keeps late frames from adding up. With an interval of 0.5,
        // a call due at 11 that runs at 11.02 is next due at 11.5; if it runs at 13, the next is
        // due at 13, not three times over.
        co_await waitSeconds(due - clock.time());
        owner->scene().guard(*owner, call);
        // Keeps to its beat, but does not make up for beats that a long frame has skipped.
        due = std::max(due + interval, clock.time());
    }
}

}  // namespace

void Component::describe(ComponentType<Component>& type) {
    type.property("enabled", &Component::enabled, &Component::setEnabled);
}

Transform& Component::transform() const {
    return object_->transform();
}

Scene& Component::scene() const {
    return object_->scene();
}

Platform& Component::platform() const {
    return scene().platform();
}

const Clock& Component::clock() const {
    return scene().clock();
}

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Comes after the flag is set, so that the life cycle settles the component by its new state.
    scene().lifecycle().settle(*this);
}

void Component::destroy() {
    scene().lifecycle().destroyLater(*this);
}

TaskHandle Component::startTask(Task task, std::string name) {
    if (!object_->activeInHierarchy() || retired_) {
        scene().report(*this, "A task cannot start while its object is inactive");
        return {};
    }
    // Finished tasks are swept out only here, so the list does not grow with each start.
    std::erase_if(tasks_, [](const TaskHandle& handle) { return !handle.isRunning(); });
    const auto routine = scene().scheduler().add(*this, std::move(task), std::move(name));
    // Listed before it first runs, so that a task which calls stopTasks() in its first stretch
    // finds itself.
    tasks_.emplace_back(routine);
    routine->resume();
    return TaskHandle(routine);
}

void Component::callLater(std::string name, float delay, std::function<void()> call) {
    startTask(callOnce(delay, std::move(call)), std::move(name));
}

void Component::callRepeating(std::string name, float delay, float interval,
                              std::function<void()> call) {
    startTask(callForever(this, delay, interval, std::move(call)), std::move(name));
}

void Component::stopTasks(std::string_view name) {
    // Walks a copy, so the list may change while a task is being stopped.
    for (const TaskHandle& task : std::vector(tasks_)) {
        if (task.isNamed(name)) {
            task.stop();
        }
    }
}

void Component::stopAllTasks() {
    // The list is emptied first, so a task started during the stopping goes into the new list and
    // keeps running.
    for (const TaskHandle& task : std::exchange(tasks_, {})) {
        task.stop();
    }
}

}  // namespace lumenstage
