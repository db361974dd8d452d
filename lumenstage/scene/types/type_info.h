#pragma once

#include <array>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "lumenstage/scene/types/value.h"

namespace lumenstage {

/// A pointer to a member or function with its type taken off. One function template per signature
/// puts the type back, which compiles much faster than a closure for each of a thousand fields.
class ErasedPointer {
public:
    ErasedPointer() = default;

    template <class Pointer>
    explicit ErasedPointer(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof bytes_);
        std::memcpy(bytes_.data(), static_cast<const void*>(&pointer), sizeof pointer);
    }

    template <class Pointer>
    Pointer as() const {
        Pointer pointer;
        std::memcpy(static_cast<void*>(&pointer), bytes_.data(), sizeof pointer);
        return pointer;
    }

private:
    std::array<char, 2 * sizeof(void*)> bytes_{};
};

/// An authored field of a class or a record.
struct Field {
    std::string_view name;
    void (*read)(void* owner, const ErasedPointer& member, const Reader& reader) = nullptr;
    ErasedPointer member;
};

/// Something that can be called by name with at most one argument. A property is an operation that
/// sets a value and can also read it back; every field of a type that fits a Value is one.
struct Operation {
    std::string_view name;
    ValueKind argument = ValueKind::None;
    /// Reads an authored value of the argument's own type. Null without an argument.
    Value (*readArgument)(const Reader& reader) = nullptr;
    void (*invoke)(Entity& target, const ErasedPointer& function, const Value& argument) = nullptr;
    ErasedPointer function;
    Value (*fetch)(const Entity& target, const ErasedPointer& getter) = nullptr;
    ErasedPointer getter;

    bool isProperty() const { return fetch != nullptr; }
    /// `target` must be of the type in which the operation was found.
    void call(Entity& target, const Value& value = {}) const { invoke(target, function, value); }
    Value get(const Entity& target) const { return fetch(target, getter); }
};

/// What a class has declared in its `describe`. Made once by typeOf() and never changed or freed.
struct TypeInfo {
    std::vector<Field> fields;
    /// Inherited ones included.
    std::vector<Operation> operations;
    const TypeInfo* base = nullptr;
    void* (*toBase)(void* owner) = nullptr;
    /// For entities: the owner that the fields expect.
    void* (*fromEntity)(Entity& entity) = nullptr;

    /// Null when there is none with that name and that kind of argument.
    const Operation* findOperation(std::string_view name, ValueKind argument) const;
    const Operation* findProperty(std::string_view name) const;
    bool hasField(std::string_view name) const;

    /// Fills `owner` from a JSON object, in the order of declaration. A key that is neither a field
    /// nor among `otherKeys` is an error.
    void read(void* owner, const Reader& reader,
              std::initializer_list<std::string_view> otherKeys = {}) const;
};

/// The name of a class without its namespace, for log lines.
std::string classNameOf(const std::type_info& type);

}  // namespace lumenstage
