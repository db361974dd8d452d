/*
 * Makes meshes from built-in shapes, models or authored records, and guards what a mesh may
 * contain. New data passes through setData(), which checks it, fills in missing normals and
 * texture points, and only then replaces the old data. The later steps index vertices without
 * tests of their own and so depend on the check having come first.
 */
#include "lumenstage/scene/assets/mesh.h"

#include <algorithm>

#include "lumenstage/scene/assets/shapes.h"
#include "lumenstage/scene/models/model.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {
namespace {

void check(const MeshData& data) {
    const std::size_t count = data.vertices.size();
    if (!std::ranges::all_of(data.vertices, isFinite) ||
        !std::ranges::all_of(data.normals, isFinite)) {
        throw SceneError("a vertex of the mesh is not finite");
    }
    // Empty lists pass, because setData() fills them in.
    if ((!data.normals.empty() && data.normals.size() != count) ||
        (!data.uvs.empty() && data.uvs.size() != count)) {
        throw SceneError("the mesh does not have a normal and a texture point for each vertex");
    }
    if (data.triangles.size() % 3 != 0) {
        throw SceneError("the mesh's indices do not make whole triangles");
    }
    for (const int index : data.triangles) {
        // The sign is tested first, since a negative index would become a huge number when cast.
        if (index < 0 || static_cast<std::size_t>(index) >= count) {
            throw SceneError("the mesh's index " + std::to_string(index) + " is out of range");
        }
    }
}

std::vector<Vec3> smoothNormals(const MeshData& data) {
    std::vector<Vec3> normals(data.vertices.size(), Vec3(0));
    for (std::size_t first = 0; first < data.triangles.size(); first += 3) {
        const int* corners = &data.triangles[first];
        const Vec3 origin = data.vertices[corners[0]];
        // The edges and their product are normalized, so a large triangle counts no more than a
        // small one at a shared vertex. Corner 2 comes before corner 1 in the product, which fixes
        // the side that the normal points to.
        const Vec3 face = normalized(glm::cross(normalized(data.vertices[corners[2]] - origin),
                                                normalized(data.vertices[corners[1]] - origin)));
        for (int corner = 0; corner < 3; ++corner) {
            normals[corners[corner]] += face;
        }
    }
    for (Vec3& normal : normals) {
        // A vertex that belongs to no triangle, or whose faces cancel out, has no direction of its
        // own and gets kUp.
        normal = normalized(normal) == Vec3(0) ? kUp : normalized(normal);
    }
    return normals;
}

}  // namespace

void MeshData::describe(RecordType<MeshData>& type) {
    type.field("vertices", &MeshData::vertices)
        .field("triangles", &MeshData::triangles)
        .field("normals", &MeshData::normals)
        .field("uvs", &MeshData::uvs);
}

std::shared_ptr<Mesh> Mesh::load(const Reader& definition) {
    if (!definition.isText()) {
        return std::make_shared<Mesh>(read<MeshData>(definition));
    }
    if (std::optional<MeshData> shape = builtInShape(definition.asText())) {
        return std::make_shared<Mesh>(std::move(*shape));
    }
    const auto model = read<std::shared_ptr<Model>>(definition);
    if (!model->firstMesh) {
        definition.fail("the model has no mesh");
    }
    return model->firstMesh;
}

void Mesh::setData(MeshData data) {
    check(data);
    if (data.normals.empty()) {
        data.normals = smoothNormals(data);
    }
    // This adds zeros only to an empty list; any other already has the right length.
    data.uvs.resize(data.vertices.size(), Vec2(0));

    data_ = std::move(data);
    // Starting from a vertex keeps the origin out of the bounds of a mesh that lies away from it.
    bounds_ = data_.vertices.empty() ? Bounds() : Bounds::at(data_.vertices.front());
    for (const Vec3 vertex : data_.vertices) {
        bounds_.enclose(vertex);
    }
    ++revision_;
}

}  // namespace lumenstage
