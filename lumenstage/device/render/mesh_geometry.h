#pragma once

#include <span>

#include <QQuick3DGeometry>

#include "lumenstage/scene/assets/mesh.h"

namespace lumenstage {

/// A mesh as the graphics device takes it.
class MeshGeometry : public QQuick3DGeometry {
public:
    /// The data must be sound, with a normal and a texture point for each vertex. `colors`,
    /// if given, holds for each vertex a colour that multiplies the material's.
    void setData(const MeshData& data, std::span<const Color> colors = {});
    bool isEmpty() const { return empty_; }

private:
    bool empty_ = true;
};

/// A band through `points` that faces `eye`, with u running from 0 to 1 along it.
MeshData ribbon(std::span<const Vec3> points, float width, bool closed, Vec3 eye);

}  // namespace lumenstage
