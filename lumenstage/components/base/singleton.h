#pragma once

#include <mutex>

#include "lumenstage/components/base/nc_stage_behaviour.h"
#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/type_info.h"

namespace lumenstage {

/// The base of a manager T of which the running scene has one.
template <class T>
class Singleton : public NCStageBehaviour {
public:
    /// The scene's T, which is created if there is none. Null once the app has begun to quit.
    static T* Instance(Scene& scene) {
        State& state = scene.shared<State>();
        if (state.m_ShuttingDown) {
            scene.log().warning("[Singleton] Instance '" + classNameOf(typeid(T)) +
                                "' already destroyed. Returning null.");
            return nullptr;
        }
        const std::lock_guard lock(state.m_Lock);
        if (!state.m_Instance) {
            state.m_Instance = scene.find<T>();
        }
        if (!state.m_Instance) {
            SceneObject& object = scene.createObject(classNameOf(typeid(T)) + " (Singleton)");
            state.m_Instance = object.add<T>();
            object.survivesSceneChanges = true;
        }
        return state.m_Instance.get();
    }

private:
    // Only T itself is one.
    Singleton() = default;
    friend T;

    struct State {
        bool m_ShuttingDown = false;
        /// Reentrant, because a new T wakes under it and may ask for the instance.
        std::recursive_mutex m_Lock;
        Handle<T> m_Instance;
    };

    void onApplicationQuit() final { scene().template shared<State>().m_ShuttingDown = true; }
};

}  // namespace lumenstage
