#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lumenstage/scene/objects/scene_object.h"
#include "lumenstage/scene/types/reader.h"
#include "lumenstage/scene/types/type_info.h"

// How each type that a field can have is read from a bundle.
namespace lumenstage {

template <class T>
const TypeInfo& typeOf();

void readInto(const Reader& reader, bool& value);
void readInto(const Reader& reader, int& value);
void readInto(const Reader& reader, float& value);
void readInto(const Reader& reader, std::string& value);
void readInto(const Reader& reader, Vec2& value);
void readInto(const Reader& reader, Vec3& value);
/// From Euler angles.
void readInto(const Reader& reader, Quat& value);
/// From an HTML colour or four numbers.
void readInto(const Reader& reader, Color& value);
void readInto(const Reader& reader, Handle<SceneObject>& value);

/// An enumeration, a class with its own `readFrom(const Reader&)`, or a record with `describe`.
template <class T>
void readInto(const Reader& reader, T& value) {
    if constexpr (std::is_enum_v<T>) {
        if constexpr (requires { namesOf(T{}); }) {
            if (reader.isText()) {
                value = static_cast<T>(reader.asOneOf(namesOf(T{})));
                return;
            }
        }
        value = enumFromNumber<T>(reader.asInt());
    } else if constexpr (requires { value.readFrom(reader); }) {
        value.readFrom(reader);
    } else {
        static_assert(requires { &T::describe; }, "A record needs describe(RecordType<T>&)");
        typeOf<T>().read(&value, reader);
    }
}

template <class T>
void readInto(const Reader& reader, Handle<T>& value) {
    const auto fits = [](const Component& component) {
        return dynamic_cast<const T*>(&component) != nullptr;
    };
    value = reader.isNull() ? nullptr : static_cast<T*>(&reader.asComponent(fits, typeid(T)));
}

/// An asset, which all who name it share, or else a record of the field's own.
template <class T>
void readInto(const Reader& reader, std::shared_ptr<T>& value) {
    if (reader.isNull()) {
        value = nullptr;
    } else if constexpr (std::derived_from<T, Asset>) {
        const auto load = [](const Reader& definition) -> std::shared_ptr<Asset> {
            return T::load(definition);
        };
        value = std::static_pointer_cast<T>(reader.asAsset(T::kSection, load));
    } else {
        value = std::make_shared<T>();
        readInto(reader, *value);
    }
}

template <class T>
void readInto(const Reader& reader, std::optional<T>& value) {
    value.reset();
    if (!reader.isNull()) {
        readInto(reader, value.emplace());
    }
}

template <class T>
void readInto(const Reader& reader, std::vector<T>& list) {
    list.clear();
    for (const Reader& element : reader.elements()) {
        readInto(element, list.emplace_back());
    }
}

template <class T>
T read(const Reader& reader) {
    T value{};
    readInto(reader, value);
    return value;
}

}  // namespace lumenstage
