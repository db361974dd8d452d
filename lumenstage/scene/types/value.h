#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>

#include "lumenstage/scene/assets/asset.h"
#include "lumenstage/scene/math/vectors.h"
#include "lumenstage/scene/objects/handle.h"
#include "lumenstage/scene/types/fwd.h"

namespace lumenstage {

/// An argument that carries two numbers, authored as `{"int": 2, "float": 0.5}`.
struct AnimationEvent {
    int intParameter = 0;
    float floatParameter = 0;

    void readFrom(const Reader& reader);
};

/// What an event, an animation track or the host can hand to an operation or a property.
using Value = std::variant<std::monostate, bool, int, float, std::string, Vec2, Vec3, Color,
                           AnimationEvent, Handle<Entity>, std::shared_ptr<Asset>>;

/// The alternatives of Value, in its order. Enumerations travel as `Int`.
enum class ValueKind {
    None,
    Bool,
    Int,
    Float,
    Text,
    Vec2,
    Vec3,
    Color,
    AnimationEvent,
    Entity,
    Asset
};

template <class T>
inline constexpr ValueKind kKindOf = std::is_enum_v<T> ? ValueKind::Int : ValueKind::None;
template <>
inline constexpr ValueKind kKindOf<bool> = ValueKind::Bool;
template <>
inline constexpr ValueKind kKindOf<int> = ValueKind::Int;
template <>
inline constexpr ValueKind kKindOf<float> = ValueKind::Float;
template <>
inline constexpr ValueKind kKindOf<std::string> = ValueKind::Text;
template <>
inline constexpr ValueKind kKindOf<Vec2> = ValueKind::Vec2;
template <>
inline constexpr ValueKind kKindOf<Vec3> = ValueKind::Vec3;
template <>
inline constexpr ValueKind kKindOf<Color> = ValueKind::Color;
template <>
inline constexpr ValueKind kKindOf<AnimationEvent> = ValueKind::AnimationEvent;
template <class T>
inline constexpr ValueKind kKindOf<Handle<T>> = ValueKind::Entity;
template <std::derived_from<Asset> T>
inline constexpr ValueKind kKindOf<std::shared_ptr<T>> = ValueKind::Asset;

/// An enumeration is authored by number. If it has a function `namesOf(E)` that gives its members'
/// names from 0 on, it is authored by name as well, and holds no other number unless it also
/// declares `void acceptsAnyNumber(E)`. Inside a class, both are friends.
template <class Enum>
Enum enumFromNumber(int number) {
    if constexpr (requires { namesOf(Enum{}); } && !requires { acceptsAnyNumber(Enum{}); }) {
        const auto names = namesOf(Enum{});
        at(names, number);
    }
    return static_cast<Enum>(number);
}

template <class T>
Value toValue(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (kKindOf<T> == ValueKind::Entity) {
        return Handle<Entity>(value.get());
    } else {
        return Value(std::in_place_index<static_cast<std::size_t>(kKindOf<T>)>, value);
    }
}

/// Throws when the value holds something else. A whole number may stand for a float.
template <class T>
T fromValue(const Value& value) {
    if constexpr (std::is_same_v<T, float>) {
        if (const int* whole = std::get_if<int>(&value)) {
            return static_cast<float>(*whole);
        }
    }
    const auto* held = std::get_if<static_cast<std::size_t>(kKindOf<T>)>(&value);
    if (!held) {
        throw SceneError("An operation was given an argument of the wrong type");
    }
    if constexpr (std::is_enum_v<T>) {
        return enumFromNumber<T>(*held);
    } else if constexpr (kKindOf<T> == ValueKind::Entity) {
        return dynamic_cast<decltype(T().get())>(held->get());
    } else if constexpr (kKindOf<T> == ValueKind::Asset) {
        return std::dynamic_pointer_cast<typename T::element_type>(*held);
    } else {
        return *held;
    }
}

}  // namespace lumenstage
