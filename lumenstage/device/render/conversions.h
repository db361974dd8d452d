#pragma once

#include <QColor>
#include <QQuaternion>
#include <QVector3D>

#include "lumenstage/scene/math/vectors.h"

namespace lumenstage {

// The scene's z axis points forward and Qt's points backward. Mirroring camera and world alike
// leaves the picture, and so the winding of every triangle, as it was.

/// A point or a direction.
inline QVector3D toQt(Vec3 vector) {
    return {vector.x, vector.y, -vector.z};
}

inline QQuaternion toQt(Quat rotation) {
    return {rotation.w, -rotation.x, -rotation.y, rotation.z};
}

inline QColor toQt(Color color) {
    const auto held = [](float channel) { return channel > 0 ? std::min(channel, 1.0F) : 0; };
    return QColor::fromRgbF(held(color.r), held(color.g), held(color.b), held(color.a));
}

}  // namespace lumenstage
