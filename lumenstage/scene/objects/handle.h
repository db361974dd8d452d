#pragma once

#include <concepts>
#include <cstdint>
#include <memory>

#include "lumenstage/scene/errors.h"

namespace lumenstage {

/// Anything that a Handle can refer to: an object, a component or a state behaviour.
class Entity {
public:
    Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    /// Never given to another entity, unlike an address.
    std::uint64_t id() const { return id_; }

private:
    template <class T>
    friend class Handle;

    std::shared_ptr<Entity*> anchor_;
    std::uint64_t id_;
};

/// A reference that reads as empty once its target is destroyed. Using an empty one throws
/// MissingObjectError.
///
/// Entities are freed only at the end of a frame, so a plain reference is safe within one call.
/// Whatever is kept longer, in a field or across a `co_await`, is a Handle.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) {
        if (target) {
            anchor_ = target->anchor_;
        }
    }
    Handle(T& target) : Handle(&target) {}

    template <class Derived>
        requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>)
    Handle(const Handle<Derived>& other) : Handle(other.get()) {}

    T* get() const { return anchor_ ? static_cast<T*>(*anchor_) : nullptr; }
    explicit operator bool() const { return anchor_ && *anchor_; }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (!*this) {
            throw MissingObjectError();
        }
        return *get();
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }

private:
    std::shared_ptr<Entity*> anchor_;
};

}  // namespace lumenstage
