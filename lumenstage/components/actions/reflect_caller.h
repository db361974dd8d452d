#pragma once

#include <string>

#include "lumenstage/scene/objects/scene_object.h"

namespace lumenstage {

/// Runs an operation that it knows by name only. It reaches what events reach and nothing else: the
/// registered operations, and of those the ones without an argument.
class ReflectCaller : public Component {
public:
    static void describe(ComponentType<ReflectCaller>& type);

    /// Calls the object itself if it has the operation, or else the first of its components that
    /// does. Throws MissingObjectError when there is none.
    void CallMethodToCall() const;

    Handle<SceneObject> stageObjToCall;
    std::string MethodToCall;
};

}  // namespace lumenstage
