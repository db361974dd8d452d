/*
 * Generates the built-in shapes by sampling surfaces on grids. Squares and bands swept about the y
 * axis are both expressed as functions from a texture point to a position and a normal, and
 * addGrid() turns these into vertices and triangles. A shape may add several grids to one mesh,
 * each with vertices of its own, which keeps the edges between them sharp.
 */
#include "lumenstage/scene/assets/shapes.h"

#include <cmath>
#include <numbers>

namespace lumenstage {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kSides = 48;

struct SurfacePoint {
    Vec3 position;
    Vec3 normal;
};

/// Adds a grid over a surface whose u runs to the right and v downward, as seen from outside.
template <class Surface>
void addGrid(MeshData& mesh, int columns, int rows, Surface pointAt) {
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
            const SurfacePoint point = pointAt(uv);
            const int here = static_cast<int>(mesh.vertices.size());
            mesh.vertices.push_back(point.position);
            mesh.normals.push_back(point.normal);
            mesh.uvs.push_back(uv);
            if (row < rows && column < columns) {
                // Vertices are stored row by row with columns + 1 in each, so this is the one
                // directly below. A grid of one square gives the triangles 0, 2, 3 and 0, 3, 1,
                // both anticlockwise. They may name vertices that later turns of the loop add.
                const int below = here + columns + 1;
                mesh.triangles.insert(mesh.triangles.end(),
                                      {here, below, below + 1, here, below + 1, here + 1});
            }
        }
    }
}

void addSquare(MeshData& mesh, Vec3 normal, Vec3 up, float distance) {
    // The order of the product makes `right` point to the right as seen from outside; swapping it
    // would mirror the texture and turn the triangles round.
    const Vec3 right = glm::cross(normal, up);
    addGrid(mesh, 1, 1, [&](Vec2 uv) {
        return SurfacePoint{normal * distance + right * (uv.x - 0.5F) + up * (0.5F - uv.y), normal};
    });
}

/// The texture's middle column faces -x, which is where a globe has longitude 0.
Vec3 around(float u) {
    return {std::cos(2 * kPi * u), 0, std::sin(2 * kPi * u)};
}

/// Adds the band swept by turning a line about the y axis. Its ends are (radius, height).
void addBand(MeshData& mesh, Vec2 from, Vec2 to) {
    // The normal is the slope turned by a quarter. A wall going down has the slope (0, -1) and
    // faces outward, and a line going outward has (1, 0) and faces up. A profile must therefore
    // run from the top round to the bottom, or its faces point inward.
    const Vec2 slope = normalized(to - from);
    addGrid(mesh, kSides, 1, [&](Vec2 uv) {
        const Vec2 point = glm::mix(from, to, uv.y);
        return SurfacePoint{around(uv.x) * point.x + kUp * point.y,
                            around(uv.x) * -slope.y + kUp * slope.x};
    });
}

}  // namespace

std::optional<MeshData> builtInShape(std::string_view name) {
    MeshData mesh;
    if (name == "cube") {
        // Six separate squares make 24 vertices, since each corner needs a different normal on
        // each of its three faces.
        for (const float side : {1.0F, -1.0F}) {
            addSquare(mesh, kRight * side, kUp, 0.5F);
            addSquare(mesh, kForward * side, kUp, 0.5F);
            addSquare(mesh, kUp * side, kForward, 0.5F);
        }
    } else if (name == "sphere") {
        // v runs from the top pole at 0 to the bottom one at 1. The columns at u = 0 and u = 1
        // share positions but not texture points, so the texture closes without a seam running
        // backward.
        addGrid(mesh, kSides, kSides / 2, [](Vec2 uv) {
            const Vec3 normal = around(uv.x) * std::sin(kPi * uv.y) + kUp * std::cos(kPi * uv.y);
            return SurfacePoint{normal * 0.5F, normal};
        });
    } else if (name == "cylinder") {
        addBand(mesh, {0, 0.5F}, {0.5F, 0.5F});
        addBand(mesh, {0.5F, 0.5F}, {0.5F, -0.5F});
        addBand(mesh, {0.5F, -0.5F}, {0, -0.5F});
    } else if (name == "cone") {
        addBand(mesh, {0, 0.5F}, {0.5F, -0.5F});
        addBand(mesh, {0.5F, -0.5F}, {0, -0.5F});
    } else if (name == "plane") {
        addSquare(mesh, kUp, kForward, 0);
    } else if (name == "quad") {
        addSquare(mesh, -kForward, kUp, 0);
    } else {
        return std::nullopt;
    }
    return mesh;
}

}  // namespace lumenstage
