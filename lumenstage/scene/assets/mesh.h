#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "lumenstage/scene/assets/asset.h"
#include "lumenstage/scene/math/geometry.h"
#include "lumenstage/scene/types/fwd.h"

namespace lumenstage {

struct MeshData {
    std::vector<Vec3> vertices;
    /// Three indices a triangle, anticlockwise as seen from its front.
    std::vector<int> triangles;
    /// One for each vertex. A mesh works them out when they are left empty.
    std::vector<Vec3> normals;
    /// One for each vertex, from the texture's top left. Zero when they are left empty.
    std::vector<Vec2> uvs;

    static void describe(RecordType<MeshData>& type);
};

/// Triangles that are known to be sound: finite, complete, and with every index in range.
class Mesh : public Asset {
public:
    static constexpr char kSection[] = "meshes";
    /// From the name of a built-in shape, the path of a model, or a MeshData record.
    static std::shared_ptr<Mesh> load(const Reader& definition);

    Mesh() = default;
    explicit Mesh(MeshData data) { setData(std::move(data)); }

    const MeshData& data() const { return data_; }
    /// Throws SceneError, and changes nothing, for data that is not sound.
    void setData(MeshData data);
    const Bounds& bounds() const { return bounds_; }
    /// Grows with each setData().
    std::uint64_t revision() const { return revision_; }

private:
    MeshData data_;
    Bounds bounds_;
    std::uint64_t revision_ = 1;
};

}  // namespace lumenstage
