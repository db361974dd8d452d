/*
 * Converts bundle values into the field types that components and records declare. Each readInto
 * overload assigns only after the conversion has succeeded, so a reader that throws leaves the
 * field as it was.
 */
#include "lumenstage/scene/types/reading.h"

#include "lumenstage/scene/math/colors.h"
#include "lumenstage/scene/math/rotations.h"

namespace lumenstage {
namespace {

// The vector's own length fixes how many numbers the list must hold, and they become constructor
// arguments in list order: a Vec3 takes [1, 2, 3] and refuses [1, 2].
template <class Vector>
Vector readVector(const Reader& reader) {
    std::array<float, Vector::length()> numbers{};
    reader.asFloats(numbers);
    return std::make_from_tuple<Vector>(numbers);
}

}  // namespace

void readInto(const Reader& reader, bool& value) {
    value = reader.asBool();
}
void readInto(const Reader& reader, int& value) {
    value = reader.asInt();
}
void readInto(const Reader& reader, float& value) {
    value = reader.asFloat();
}
void readInto(const Reader& reader, std::string& value) {
    value = reader.asText();
}
void readInto(const Reader& reader, Vec2& value) {
    value = readVector<Vec2>(reader);
}
void readInto(const Reader& reader, Vec3& value) {
    value = readVector<Vec3>(reader);
}
// Rotations are written as three Euler angles, not as the four components of a quaternion.
void readInto(const Reader& reader, Quat& value) {
    value = rotationFromEuler(readVector<Vec3>(reader));
}

void readInto(const Reader& reader, Color& value) {
    if (!reader.isText()) {
        value = readVector<Color>(reader);
    } else if (const std::optional<Color> color = parseHtmlColor(reader.asText())) {
        value = *color;
    } else {
        reader.fail("expected a colour such as \"#ff8800\"");
    }
}

void readInto(const Reader& reader, Handle<SceneObject>& value) {
    // An explicit null clears the handle; anything else must be a text that names an object.
    value = reader.isNull() ? nullptr : &reader.asObject();
}

void AnimationEvent::readFrom(const Reader& reader) {
    intParameter = reader["int"].asInt();
    floatParameter = reader["float"].asFloat();
}

}  // namespace lumenstage
