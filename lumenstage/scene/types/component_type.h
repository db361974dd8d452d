#pragma once

#include <functional>
#include <string_view>
#include <type_traits>

#include "lumenstage/scene/types/reading.h"

namespace lumenstage {

/// Collects what a class declares in `static void describe(ComponentType<T>&)`. The loader, events,
/// animation tracks and host messages reach a class through these declarations and no other way.
///
/// Wherever a member function is asked for, a plain function whose first parameter is the T will
/// do, such as `+[](T& self, int value) { ... }`. Names must be literals. Setters also run while a
/// template is only being checked, before any component wakes, so they touch nothing but their own.
template <class T>
class ComponentType {
public:
    explicit ComponentType(TypeInfo& info) : info_(info) {}

    /// Takes over the fields and operations of a base class. Those of Component come by themselves,
    /// and so do those of the base of a class without a `describe` of its own.
    template <class Base>
    ComponentType& inherits() {
        const TypeInfo& base = typeOf<Base>();
        info_.base = &base;
        info_.toBase = [](void* self) -> void* {
            return static_cast<Base*>(static_cast<T*>(self));
        };
        info_.operations.insert(info_.operations.end(), base.operations.begin(),
                                base.operations.end());
        return *this;
    }

    template <class F, class Owner>
    ComponentType& field(std::string_view name, F Owner::* member) {
        using Member = F T::*;
        const ErasedPointer erased(static_cast<Member>(member));
        info_.fields.push_back({name, &readMember<F>, erased});
        if constexpr (kIsEntity && kKindOf<F> != ValueKind::None) {
            info_.operations.push_back(
                {name, kKindOf<F>, &readValue<F>, &setMember<F>, erased, &get<Member>, erased});
        }
        return *this;
    }

    /// A field that is set through a function.
    template <class Getter, class Setter>
    ComponentType& property(std::string_view name, Getter getter, Setter setter) {
        using F = std::decay_t<std::invoke_result_t<Getter, const T&>>;
        info_.fields.push_back({name, &readThrough<Setter, F>, ErasedPointer(setter)});
        if constexpr (kIsEntity && kKindOf<F> != ValueKind::None) {
            info_.operations.push_back({name, kKindOf<F>, &readValue<F>, &call<Setter, F>,
                                        ErasedPointer(setter), &get<Getter>,
                                        ErasedPointer(getter)});
        }
        return *this;
    }

    /// A field that the class reads itself, in a function that takes a `const Reader&`.
    template <class Function>
    ComponentType& custom(std::string_view name, Function function) {
        info_.fields.push_back({name, &readCustom<Function>, ErasedPointer(function)});
        return *this;
    }

    /// A field that bundles may carry for authoring tools. Any value is accepted and dropped.
    ComponentType& ignored(std::string_view name) {
        info_.fields.push_back({name});
        return *this;
    }

    template <class Result, class Owner, class... Argument>
    ComponentType& operation(std::string_view name, Result (Owner::*function)(Argument...)) {
        return add<std::decay_t<Argument>...>(name, function);
    }

    template <class Result, class Owner, class... Argument>
    ComponentType& operation(std::string_view name, Result (Owner::*function)(Argument...) const) {
        return add<std::decay_t<Argument>...>(name, function);
    }

    template <class Result, class... Argument>
    ComponentType& operation(std::string_view name, Result (*function)(T&, Argument...)) {
        return add<std::decay_t<Argument>...>(name, function);
    }

    /// One of several operations of the same name: `overload<>(...)`, `overload<int>(...)`.
    template <class... Argument>
    ComponentType& overload(std::string_view name,
                            std::type_identity_t<void (T::*)(Argument...)> function) {
        return add<std::decay_t<Argument>...>(name, function);
    }

private:
    static constexpr bool kIsEntity = std::is_base_of_v<Entity, T>;

    template <class... Argument, class Function>
    ComponentType& add(std::string_view name, Function function) {
        static_assert(sizeof...(Argument) <= 1 && ((kKindOf<Argument> != ValueKind::None) && ...),
                      "An operation takes at most one argument, of a type that fits a Value");
        Operation& added =
            info_.operations.emplace_back(Operation{.name = name,
                                                    .invoke = &call<Function, Argument...>,
                                                    .function = ErasedPointer(function)});
        ((added.argument = kKindOf<Argument>, added.readArgument = &readValue<Argument>), ...);
        return *this;
    }

    template <class F>
    static Value readValue(const Reader& reader) {
        return toValue(read<F>(reader));
    }

    template <class F>
    static void readMember(void* self, const ErasedPointer& member, const Reader& reader) {
        readInto(reader, static_cast<T*>(self)->*member.as<F T::*>());
    }

    template <class Setter, class F>
    static void readThrough(void* self, const ErasedPointer& setter, const Reader& reader) {
        std::invoke(setter.as<Setter>(), *static_cast<T*>(self), read<F>(reader));
    }

    template <class Function>
    static void readCustom(void* self, const ErasedPointer& function, const Reader& reader) {
        std::invoke(function.as<Function>(), *static_cast<T*>(self), reader);
    }

    template <class F>
    static void setMember(Entity& self, const ErasedPointer& member, const Value& value) {
        static_cast<T&>(self).*member.as<F T::*>() = fromValue<F>(value);
    }

    template <class Getter>
    static Value get(const Entity& self, const ErasedPointer& getter) {
        return toValue(std::invoke(getter.as<Getter>(), static_cast<const T&>(self)));
    }

    template <class Function, class... Argument>
    static void call(Entity& self, const ErasedPointer& function, const Value& value) {
        std::invoke(function.as<Function>(), static_cast<T&>(self), fromValue<Argument>(value)...);
    }

    TypeInfo& info_;
};

/// The class that declares a `describe`, which may be a base of the class it is reached through.
template <class Described>
Described* describedBy(void (*describe)(ComponentType<Described>&));

template <class T>
const TypeInfo& typeOf() {
    static const TypeInfo described = [] {
        TypeInfo info;
        ComponentType<T> type(info);
        if constexpr (std::is_base_of_v<Entity, T>) {
            info.fromEntity = [](Entity& self) -> void* { return &static_cast<T&>(self); };
        }
        if constexpr (requires { T::describe(type); }) {
            T::describe(type);
        } else if constexpr (requires { &T::describe; }) {
            type.template inherits<std::remove_pointer_t<decltype(describedBy(&T::describe))>>();
        }
        if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T>) {
            if (!info.base) {
                type.template inherits<Component>();
            }
        }
        return info;
    }();
    return described;
}

}  // namespace lumenstage
