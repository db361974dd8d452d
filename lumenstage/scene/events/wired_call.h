#pragma once

#include "lumenstage/scene/types/type_info.h"

namespace lumenstage {

/// What `{"target": "Lamp", "component": "Light", "index": 0}` names: a component, or without
/// "component" the object itself. "target" defaults to the owner and "index" to the first.
Entity& readTarget(const Reader& reader);

/// A call that an author has wired: a target as above, an "operation" (or property) of it, and
/// perhaps a fixed "argument". Animation events and listeners of events are such calls.
class WiredCall {
public:
    WiredCall() = default;
    /// `operation` is one of the target's own, and takes no argument.
    WiredCall(Entity& target, const Operation& operation)
        : target_(target), operation_(&operation) {}

    /// Without a fixed argument, an operation that takes a value of the `offered` kind is preferred
    /// to one that takes nothing.
    void readFrom(const Reader& reader, ValueKind offered = ValueKind::None);

    /// Does nothing once the target is destroyed.
    void operator()(const Value& offered = {}) const;

    const Handle<Entity>& target() const { return target_; }

private:
    Handle<Entity> target_;
    const Operation* operation_ = nullptr;
    Value fixedArgument_;
};

}  // namespace lumenstage
