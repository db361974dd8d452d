#include "lumenstage/scene/scene.h"

#include <utility>

#include "lumenstage/scene/platform/input.h"
#include "lumenstage/scene/tasks/scheduler.h"
#include "lumenstage/scene/types/registry.h"

namespace lumenstage {
namespace {

/// Names the component and its object.
std::string about(const Component& component, std::string_view problem) {
    return classNameOf(typeid(component)) + " on \"" + component.object().name() +
           "\": " + std::string(problem);
}

}  // namespace

Scene::Scene(Platform& platform, const Registry& registry)
    : platform_(platform),
      registry_(registry),
      scheduler_(std::make_unique<Scheduler>()),
      root_(std::make_unique<SceneObject>(*this, "")) {
    root_->activeInHierarchy_ = true;
}

Scene::~Scene() {
    lifecycle_.retire(*root_);
    root_->children_.clear();
    while (!shared_.empty()) {
        // Off the list first, since a system may look others up as it goes.
        const auto last = std::move(shared_.back());
        shared_.pop_back();
    }
}

void Scene::step(double realSeconds) {
    // A call out to the host may spin its event loop, and with it the frame timer.
    if (std::exchange(stepping_, true)) {
        return;
    }
    clock_.beginFrame(realSeconds > 0 ? realSeconds : 0);
    platform_.input.beginFrame();

    lifecycle_.startNewComponents();
    run(FramePhase::Tracking);
    run(FramePhase::Physics);
    run(FramePhase::Pointer);

    lifecycle_.startNewComponents();
    lifecycle_.update();
    scheduler_->step(clock_);

    lifecycle_.startNewComponents();
    run(FramePhase::Animation);

    lifecycle_.startNewComponents();
    lifecycle_.lateUpdate();
    run(FramePhase::Layout);
    run(FramePhase::Media);

    lifecycle_.endFrame();
    log_.endFrame();
    stepping_ = false;
}

void Scene::setPaused(bool paused) {
    if (std::exchange(paused_, paused) != paused) {
        lifecycle_.announcePause(paused);
    }
}

void Scene::quit() {
    if (!std::exchange(quitting_, true)) {
        lifecycle_.announceQuit();
    }
}

void Scene::sendMessage(std::string_view objectName, std::string_view operation,
                        const std::string& text) {
    bool received = false;
    const SceneObject* object = findObject(objectName);
    for (Component* component : object ? object->findAll<Component>() : std::vector<Component*>()) {
        const TypeInfo& type = registry_.typeOf(*component);
        const Operation* found = type.findOperation(operation, ValueKind::Text);
        if (!found || found->isProperty()) {
            found = type.findOperation(operation, ValueKind::None);
        }
        if (found) {
            received = true;
            guard(*component, [&] { found->call(*component, text); });
        }
    }
    if (!received) {
        log().error("The message " + std::string(operation) + " to \"" + std::string(objectName) +
                    "\" has no receiver");
    }
}

SceneObject& Scene::add(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    return (parent ? *parent : *root_).addChild(std::move(object));
}

SceneObject& Scene::createObject(std::string name, SceneObject* parent) {
    return add(std::make_unique<SceneObject>(*this, std::move(name)), parent);
}

void Scene::unload() {
    for (const auto& object : root_->children()) {
        if (!object->survivesSceneChanges) {
            object->destroy();
        }
    }
}

SceneObject* Scene::findObject(std::string_view name, Search search) const {
    for (SceneObject* object : root_->descendants(search)) {
        if (object != root_.get() && object->name() == name) {
            return object;
        }
    }
    return nullptr;
}

void Scene::addStep(FramePhase phase, std::function<void()> step) {
    steps_.at(static_cast<std::size_t>(phase)).push_back(std::move(step));
}

void Scene::report(const Component& component, std::string_view problem) const {
    log().error(about(component, problem));
}

void Scene::warn(const Component& component, std::string_view problem) const {
    log().warning(about(component, problem));
}

void* Scene::findShared(std::type_index type) const {
    for (const auto& [held, value] : shared_) {
        if (held == type) {
            return value.get();
        }
    }
    return nullptr;
}

void Scene::run(FramePhase phase) {
    for (const auto& step : steps_.at(static_cast<std::size_t>(phase))) {
        try {
            step();
        } catch (const std::exception& error) {
            log().error(error.what());
        }
    }
}

}  // namespace lumenstage
