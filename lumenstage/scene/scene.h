#pragma once

#include <array>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "lumenstage/scene/math/random.h"
#include "lumenstage/scene/objects/lifecycle.h"
#include "lumenstage/scene/platform/log.h"
#include "lumenstage/scene/platform/platform.h"
#include "lumenstage/scene/scene_log.h"
#include "lumenstage/scene/tasks/clock.h"

namespace lumenstage {

class Scheduler;

/// The places in a frame at which systems run. A frame goes: clocks and input, `Tracking`,
/// `Physics`, `Pointer`, updates, tasks, `Animation`, late updates, `Layout`, `Media`, destruction.
/// Newly enabled components start before each of `Tracking`, updates, `Animation` and late updates.
enum class FramePhase { Tracking, Physics, Pointer, Animation, Layout, Media };

/// The objects of one run of the runtime, and the frame loop that drives them. Main thread only.
class Scene {
public:
    /// Both must outlive the scene.
    Scene(Platform& platform, const Registry& registry);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    Platform& platform() const { return platform_; }
    /// The platform's log, with the bounds of SceneLog. What is kept beyond the scene's life logs
    /// to the platform's.
    Log& log() const { return log_; }
    const Registry& registry() const { return registry_; }
    Clock& clock() { return clock_; }
    Random& random() { return random_; }

    /// Runs one frame, `realSeconds` after the last. Throws nothing, and allocates nothing if idle.
    void step(double realSeconds);
    /// Tells the components that the app went to the background or came back.
    void setPaused(bool paused);
    /// Tells the components that the app is quitting, once.
    void quit();
    /// Calls the operation on each component of the named active object that has it, with the text
    /// if it takes one. Logs an error when nothing receives the message.
    void sendMessage(std::string_view objectName, std::string_view operation,
                     const std::string& text = {});

    /// The nameless parent of the objects at the scene's root. Never move or deactivate it.
    SceneObject& root() const { return *root_; }
    /// Puts a finished object into the scene, where it wakes if it is active.
    SceneObject& add(std::unique_ptr<SceneObject> object, SceneObject* parent = nullptr);
    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    /// Destroys the root objects that are not marked to survive scene changes.
    void unload();

    // Searches go in hierarchy order, and include disabled components of active objects.
    SceneObject* findObject(std::string_view name, Search search = Search::ActiveOnly) const;
    template <class T>
    T* find(Search search = Search::ActiveOnly) const {
        return root_->findInChildren<T>(search);
    }
    template <class T>
    std::vector<T*> findAll(Search search = Search::ActiveOnly) const {
        return root_->findAllInChildren<T>(search);
    }

    /// Visits the enabled components of active objects that are a T, class by class and in the
    /// order in which they were enabled. Cheap enough for every frame; `visit` may change the
    /// scene.
    template <class T, class Visit>
    void forEachEnabled(Visit&& visit) const {
        for (const auto& [type, list] : lifecycle_.enabledByType()) {
            if (dynamic_cast<T*>(list.first())) {
                list.forEach([&](Component& component) { visit(static_cast<T&>(component)); });
            }
        }
    }

    /// The scene's one T, made on first use (from the scene, if it takes one) and destroyed after
    /// all objects. Systems live here, and so does state that all components of a class share.
    template <class T>
    T& shared() {
        if (void* existing = findShared(typeid(T))) {
            return *static_cast<T*>(existing);
        }
        std::shared_ptr<T> made;
        if constexpr (std::is_constructible_v<T, Scene&>) {
            made = std::make_shared<T>(*this);
        } else {
            made = std::make_shared<T>();
        }
        shared_.emplace_back(typeid(T), made);
        return *made;
    }

    /// Runs `step` in every frame from now on. A system calls this from its constructor.
    void addStep(FramePhase phase, std::function<void()> step);

    /// Calls into a component and logs what that throws. False if it threw.
    template <class Call>
    bool guard(const Component& component, Call&& call) {
        try {
            call();
            return true;
        } catch (const std::exception& error) {
            report(component, error.what());
            return false;
        }
    }

    /// Logs an error with the names of the component and its object.
    void report(const Component& component, std::string_view problem) const;
    /// The same as a warning.
    void warn(const Component& component, std::string_view problem) const;

    // For objects and components themselves.
    Lifecycle& lifecycle() { return lifecycle_; }
    Scheduler& scheduler() const { return *scheduler_; }

private:
    void* findShared(std::type_index type) const;
    void run(FramePhase phase);

    Platform& platform_;
    const Registry& registry_;
    Clock clock_;
    mutable SceneLog log_{platform_.log, clock_};
    Random random_;
    Lifecycle lifecycle_{*this};
    std::unique_ptr<Scheduler> scheduler_;
    std::array<std::list<std::function<void()>>, static_cast<int>(FramePhase::Media) + 1> steps_;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> shared_;
    std::unique_ptr<SceneObject> root_;
    bool stepping_ = false;
    bool paused_ = false;
    bool quitting_ = false;
};

}  // namespace lumenstage
