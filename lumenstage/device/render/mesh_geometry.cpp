/*
 * Packs meshes into the interleaved vertex buffer and the index buffer that Qt Quick 3D draws
 * from, and builds bands that face the eye out of lines of points. A band is plain MeshData with a
 * normal and a uv for each vertex, so it can go straight into setData. Too few points or a width
 * that is not finite give no triangles, which setData records as empty.
 */
#include "lumenstage/device/render/mesh_geometry.h"

#include <cstddef>

#include <glm/gtc/color_space.hpp>

#include <QVector2D>

#include "lumenstage/device/render/conversions.h"

namespace lumenstage {
namespace {

// The colour must stay last: a mesh without colours uses its offset, 32 bytes, as the stride,
// which cuts it off each vertex.
struct Vertex {
    QVector3D position;
    QVector3D normal;
    QVector2D uv;
    /// Linear. Left out of the buffer of a mesh that has no colours.
    Color color{1};
};

/// A sharp corner is mitred no further out than this many half widths.
constexpr float kLongestMitre = 2;

template <class Element>
QByteArray bytesOf(const std::vector<Element>& elements) {
    return {reinterpret_cast<const char*>(elements.data()),
            static_cast<qsizetype>(elements.size() * sizeof(Element))};
}

}  // namespace

void MeshGeometry::setData(const MeshData& data, std::span<const Color> colors) {
    // An empty mesh leaves the former buffers in place, so callers must ask isEmpty before
    // drawing.
    empty_ = data.triangles.empty();
    if (empty_) {
        return;
    }
    const int stride = colors.empty() ? offsetof(Vertex, color) : sizeof(Vertex);
    QByteArray vertices;
    vertices.reserve(std::ssize(data.vertices) * stride);
    Bounds bounds = Bounds::at(data.vertices.front());
    for (std::size_t index = 0; index < data.vertices.size(); ++index) {
        const Vec2 uv = data.uvs[index];
        Vertex vertex{toQt(data.vertices[index]), toQt(data.normals[index]), {uv.x, uv.y}};
        if (!colors.empty()) {
            vertex.color = glm::convertSRGBToLinear(glm::clamp(colors[index], 0.0F, 1.0F));
        }
        vertices.append(reinterpret_cast<const char*>(&vertex), stride);
        bounds.enclose(data.vertices[index]);
    }

    clear();
    setStride(stride);
    addAttribute(Attribute::PositionSemantic, offsetof(Vertex, position), Attribute::F32Type);
    addAttribute(Attribute::NormalSemantic, offsetof(Vertex, normal), Attribute::F32Type);
    addAttribute(Attribute::TexCoordSemantic, offsetof(Vertex, uv), Attribute::F32Type);
    if (!colors.empty()) {
        addAttribute(Attribute::ColorSemantic, offsetof(Vertex, color), Attribute::F32Type);
    }
    addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
    setVertexData(vertices);
    setIndexData(bytesOf(data.triangles));
    // The z ends change places to suit an axis that toQt turns round: z from 1 to 3 becomes -3 to
    // -1, with the low end still first.
    setBounds(toQt(Vec3(Vec2(bounds.min), bounds.max.z)),
              toQt(Vec3(Vec2(bounds.max), bounds.min.z)));
    update();
}

MeshData ribbon(std::span<const Vec3> points, float width, bool closed, Vec3 eye) {
    MeshData band;
    const int count = static_cast<int>(points.size());
    if (count < 2 || !std::isfinite(width)) {
        return band;
    }
    const auto pointAt = [&](int index) {
        // Adding count keeps the index from going negative: with 4 points, -1 becomes 3. An open
        // line repeats its end point instead.
        return points[closed ? (index + count) % count : std::clamp(index, 0, count - 1)];
    };
    // A closed band visits its first point again, with u at 1: 4 points give 5 pairs of vertices.
    const int last = closed ? count : count - 1;
    for (int index = 0; index <= last; ++index) {
        const Vec3 point = pointAt(index);
        const Vec3 facing = normalized(eye - point);
        const Vec3 sideBefore = normalized(glm::cross(facing, point - pointAt(index - 1)));
        const Vec3 sideAfter = normalized(glm::cross(facing, pointAt(index + 1) - point));
        const Vec3 side = normalized(sideBefore + sideAfter);
        // Where the band turns by a right angle the dot is about 0.71, so its edge moves out to
        // 1.41 half widths and the band keeps its width. The floor of 0.5 limits sharper corners
        // and rules out a division by zero.
        const float lean =
            std::max({glm::dot(side, sideBefore), glm::dot(side, sideAfter), 1 / kLongestMitre});
        for (const float v : {0.0F, 1.0F}) {
            band.vertices.push_back(point + side * ((v - 0.5F) * width / lean));
            band.normals.push_back(facing);
            band.uvs.emplace_back(static_cast<float>(index) / last, v);
        }
        if (const int first = 2 * index; index < last) {
            band.triangles.insert(band.triangles.end(),
                                  {first, first + 1, first + 2, first + 2, first + 1, first + 3});
        }
    }
    return band;
}

}  // namespace lumenstage
