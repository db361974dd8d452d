/*
 * Builds glTF models in memory, packs them into bundles and checks the meshes that come out or the
 * words of the refusal. The JSON and the binary buffer are written by hand, so every offset,
 * length and count in one must match the bytes in the other. Loading negates z, because the file's
 * axes are right-handed and the scene's are left-handed; the expected vertices and facings take
 * this into account. Cases that must fail usually start from a sound model with one detail
 * replaced.
 */
#include "lumenstage/scene/bundles/bundle_loader.h"
#include "lumenstage/scene/drawing/renderers.h"
#include "lumenstage/scene/models/gltf_structure.h"
#include "tests/lumenstage/support/scene_test.h"
#include "tests/lumenstage/support/zip_file.h"

namespace lumenstage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Triangles = std::vector<int>;

// Only the first occurrence is replaced. If `from` is not in the text, find gives npos and replace
// throws std::out_of_range, so a pattern that no longer fits cannot pass unnoticed.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

/// A bundle whose one template is the model of this file, with `buffer` beside it.
std::string withShape(const std::string& gltf, const std::string& buffer) {
    // The buffer lies beside the model because its "uri" of shape.bin is relative to the model's
    // folder.
    return bundleOf(R"({"name": "Shape", "model": "models/shape.gltf"})",
                    {{"models/shape.gltf", gltf}, {"models/shape.bin", buffer}});
}

// Each corner takes 12 bytes, three floats without padding, which is where the byte lengths in the
// JSON come from: three corners are 36 bytes and fifteen are 180.
std::string positions(std::initializer_list<Vec3> corners) {
    std::string bytes;
    for (const Vec3 corner : corners) {
        bytes += bytesOf(corner.x, corner.y, corner.z);
    }
    return bytes;
}

class ModelTest : public SceneTest {
protected:
    // Each primitive drawn gets a MeshRenderer of its own on the first child, in the file's order,
    // so the result can be matched with the primitives by index. The pointers own nothing; use
    // them before the next call, which replaces the bundle.
    std::vector<const MeshData*> meshesOf(const std::string& zip) {
        bundle_ = BundleLoader::load(scene, zip);
        std::vector<const MeshData*> meshes;
        for (const auto& component :
             bundle_->loadTemplate(0)->instantiate().child(0).components()) {
            if (const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get())) {
                meshes.push_back(&renderer->mesh->data());
            }
        }
        return meshes;
    }

private:
    // Kept so that the bundle outlasts the call that loaded it, while the test still reads the
    // meshes.
    std::shared_ptr<Bundle> bundle_;
};

// All the strips and fans below face the file's +z, which is the scene's backward.
TEST_F(ModelTest, StripsAndFansBecomeTrianglesThatAllFaceTheWayTheFileShows) {
    const Vec3 strip[] = {{0, 1, 0}, {0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {2, 1, 0}};
    const Vec3 fan[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {-1, 1, 0}};
    // Vertices 0 to 4 are the strip, 5 to 9 the fan, and 10 to 14 the strip again in another
    // order, which the strip's indices put right.
    const std::string buffer =
        positions({strip[0], strip[1], strip[2], strip[3], strip[4]}) +
        positions({fan[0], fan[1], fan[2], fan[3], fan[4]}) +
        positions({strip[3], strip[1], strip[4], strip[0], strip[2]}) +
        bytesOf(std::uint8_t{13}, std::uint8_t{11}, std::uint8_t{14}, std::uint8_t{10},
                std::uint8_t{12}, std::uint8_t{0}, std::uint8_t{0}, std::uint8_t{0}) +
        bytesOf(std::uint16_t{5}, std::uint16_t{6}, std::uint16_t{7}, std::uint16_t{8},
                std::uint16_t{9});
    // Mode 5 is a strip and mode 6 a fan. Accessor 2 spans all 15 vertices, so the indexed
    // primitives can pick the second strip or the fan out of it. In the second view five one-byte
    // indices and three bytes of padding come before the two-byte ones, which therefore start at
    // offset 8, and 180 + 8 + 10 makes 198 bytes.
    const std::string gltf = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
        "nodes": [{"mesh": 0}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "mode": 5},
                                   {"attributes": {"POSITION": 1}, "mode": 6},
                                   {"attributes": {"POSITION": 2}, "indices": 3, "mode": 5},
                                   {"attributes": {"POSITION": 2}, "indices": 4, "mode": 6}]}],
        "accessors": [
            {"bufferView": 0, "componentType": 5126, "count": 5, "type": "VEC3"},
            {"bufferView": 0, "byteOffset": 60, "componentType": 5126, "count": 5, "type": "VEC3"},
            {"bufferView": 0, "componentType": 5126, "count": 15, "type": "VEC3"},
            {"bufferView": 1, "componentType": 5121, "count": 5, "type": "SCALAR"},
            {"bufferView": 1, "byteOffset": 8, "componentType": 5123, "count": 5, "type": "SCALAR"}],
        "bufferViews": [{"buffer": 0, "byteLength": 180},
                        {"buffer": 0, "byteOffset": 180, "byteLength": 18}],
        "buffers": [{"uri": "shape.bin", "byteLength": 198}]})";

    const std::vector<const MeshData*> meshes = meshesOf(withShape(gltf, buffer));
    // Five vertices make three triangles. In a strip every second triangle swaps its last two
    // corners, so 1, 2, 3 becomes 1, 3, 2; otherwise it would face the other way. A fan's
    // triangles name their shared first vertex last. The indexed rows follow the same patterns
    // through the indices: 13, 11, 14, 10, 12 gives 11, 10, 14 as its second triangle.
    const Triangles expected[] = {
        {0, 1, 2, 1, 3, 2, 2, 3, 4},
        {1, 2, 0, 2, 3, 0, 3, 4, 0},
        {13, 11, 14, 11, 10, 14, 14, 10, 12},
        {6, 7, 5, 7, 8, 5, 8, 9, 5},
    };
    ASSERT_EQ(meshes.size(), std::size(expected));
    for (std::size_t primitive = 0; primitive < meshes.size(); ++primitive) {
        const MeshData& mesh = *meshes[primitive];
        EXPECT_EQ(mesh.triangles, expected[primitive]) << "primitive " << primitive;
        // Anticlockwise as seen from the front, as a mesh's triangles are.
        for (std::size_t first = 0; first < mesh.triangles.size(); first += 3) {
            const Vec3 a = mesh.vertices.at(mesh.triangles[first]);
            const Vec3 b = mesh.vertices.at(mesh.triangles[first + 1]);
            const Vec3 c = mesh.vertices.at(mesh.triangles[first + 2]);
            // The factors are in the order c, b because the scene is left-handed. All corners have
            // z 0, so the change of axes moves none of them, and the facing depends on the order
            // of the corners alone.
            EXPECT_THAT(glm::normalize(glm::cross(c - a, b - a)), isNear(-kForward))
                << "primitive " << primitive << ", triangle " << first / 3;
        }
    }
}

TEST_F(ModelTest, PointsAndLinesAreLeftOutWithOneLineForTheModel) {
    // A primitive without a mode is made of triangles, so only the first one is drawn. Modes 0 to
    // 3 are points and the kinds of lines. Mesh 1 hangs on two nodes, yet its three primitives
    // count once: primitive 1 of mesh 0 and 3 more, not 6.
    const std::string gltf = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 1, 2]}],
        "nodes": [{"mesh": 0}, {"mesh": 1}, {"mesh": 1}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0}},
                                   {"attributes": {"POSITION": 0}, "mode": 0}]},
                   {"primitives": [{"attributes": {"POSITION": 0}, "mode": 1},
                                   {"attributes": {"POSITION": 0}, "mode": 2},
                                   {"attributes": {"POSITION": 0}, "mode": 3}]}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"}],
        "bufferViews": [{"buffer": 0, "byteLength": 36}],
        "buffers": [{"uri": "shape.bin", "byteLength": 36}]})";
    const std::vector<const MeshData*> meshes =
        meshesOf(withShape(gltf, positions({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}})));
    ASSERT_EQ(meshes.size(), 1);
    EXPECT_EQ(meshes[0]->triangles, (Triangles{0, 1, 2}));
    EXPECT_THAT(platform.log.infos,
                ElementsAre("models/shape.gltf: points and lines are not drawn; left out "
                            "primitive 1 of mesh 0 and 3 more"));
}

TEST_F(ModelTest, AModelOfTooManyPrimitivesIsRefusedBeforeItIsDrawn) {
    // All the primitives share one accessor, so the buffer stays at 36 bytes whatever the count,
    // and no limit on data can be what refuses the model.
    const auto withPrimitives = [](std::size_t count) {
        std::string primitives = R"({"attributes": {"POSITION": 0}})";
        for (std::size_t index = 1; index < count; ++index) {
            primitives += R"(, {"attributes": {"POSITION": 0}})";
        }
        return withShape(R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
            "nodes": [{"mesh": 0}], "meshes": [{"primitives": [)" +
                             primitives + R"(]}],
            "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"}],
            "bufferViews": [{"buffer": 0, "byteLength": 36}],
            "buffers": [{"uri": "shape.bin", "byteLength": 36}]})",
                         positions({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}));
    };
    // Exactly the limit still loads, with a mesh for each primitive; one more is refused.
    EXPECT_EQ(meshesOf(withPrimitives(kMostGltfPrimitives)).size(), kMostGltfPrimitives);
    EXPECT_THAT(refusalOf(withPrimitives(kMostGltfPrimitives + 1)),
                HasSubstr("models/shape.gltf: meshes/0/primitives: there are more than 4096 "
                          "primitives in the model"));
    EXPECT_THAT(refusalOf(withPrimitives(100'000)), HasSubstr("more than 4096 primitives"));
}

/// A triangle whose positions accessor has the sparse part and the further members given.
std::string sparseTriangle(const std::string& accessor, const std::string& indexType,
                           int indicesLength = 8, int valuesLength = 24) {
    // The three views follow each other in the buffer: 36 bytes of positions, 8 of indices from 36
    // and 24 of values from 44, which makes 68. Shorter lengths shrink a view but move nothing.
    // The `accessor` text is put before further members, so it must be empty or end with a comma.
    return R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}], "nodes": [{"mesh": 0}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}],
        "accessors": [{)" +
           accessor + R"("componentType": 5126, "count": 3, "type": "VEC3",
            "sparse": {"count": 2, "indices": {"bufferView": 1, "componentType": )" +
           indexType + R"(}, "values": {"bufferView": 2}}}],
        "bufferViews": [{"buffer": 0, "byteLength": 36},
                        {"buffer": 0, "byteOffset": 36, "byteLength": )" +
           std::to_string(indicesLength) + R"(},
                        {"buffer": 0, "byteOffset": 44, "byteLength": )" +
           std::to_string(valuesLength) + R"(}],
        "buffers": [{"uri": "shape.bin", "byteLength": 68}]})";
}

/// The triangle (0, 0, 1), (1, 0, 1), (0, 1, 1), the sparse indices in 8 bytes and the values
/// (5, 5, 5) and (6, 6, 6).
template <class Index>
std::string sparseBuffer(Index first, Index second) {
    // Padding to 8 bytes keeps the values at offset 44 for every index type: two one-byte indices
    // fill 2 bytes, two of four bytes fill all 8.
    std::string indices = bytesOf(first, second);
    indices.resize(8, '\0');
    return positions({{0, 0, 1}, {1, 0, 1}, {0, 1, 1}}) + indices +
           positions({{5, 5, 5}, {6, 6, 6}});
}

TEST_F(ModelTest, AccessorsWithoutAViewAreZerosAndSparseOnesTakeTheirValues) {
    const std::string withView = R"("bufferView": 0, )";
    // There is a case for each index width, with and without a view beneath. In the first, entries
    // 0 and 2 of the triangle are replaced and entry 1 stays, so (1, 0, 1) comes out as (1, 0,
    // -1). In the last, renaming the sparse member leaves an accessor with neither view nor
    // values, which is all zeros.
    const struct {
        std::string gltf;
        std::string buffer;
        std::vector<Vec3> vertices;
    } cases[] = {
        {sparseTriangle(withView, "5121"),
         sparseBuffer<std::uint8_t>(0, 2),
         {{5, 5, -5}, {1, 0, -1}, {6, 6, -6}}},
        {sparseTriangle("", "5123"),
         sparseBuffer<std::uint16_t>(1, 2),
         {{0, 0, 0}, {5, 5, -5}, {6, 6, -6}}},
        {sparseTriangle("", "5125"),
         sparseBuffer<std::uint32_t>(0, 1),
         {{5, 5, -5}, {6, 6, -6}, {0, 0, 0}}},
        {replaced(sparseTriangle("", "5125"), R"("sparse")", R"("unused")"),
         sparseBuffer<std::uint32_t>(0, 1),
         {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
    };
    for (const auto& [gltf, buffer, vertices] : cases) {
        const std::vector<const MeshData*> meshes = meshesOf(withShape(gltf, buffer));
        ASSERT_EQ(meshes.size(), 1) << gltf;
        EXPECT_EQ(meshes[0]->vertices, vertices) << gltf;
    }
}

TEST_F(ModelTest, SparseAccessorsThatDoNotFitAreRefusedWithTheirPlace) {
    const std::string withView = R"("bufferView": 0, )";
    const std::string buffer = sparseBuffer<std::uint16_t>(0, 2);
    // The huge numbers are chosen to look right once cut to 32 bits: 4294967298 would become 2,
    // 4294967296 would become 0 and 4294972419 would become 5123. They must therefore be checked
    // before they are narrowed. The count of 4611686018427387904 is 2 to the 62nd, so multiplying
    // it by a vertex's 12 bytes wraps to 0 in 64 bits. In the last case a new accessor 0 pushes
    // the positions to 1; having no view is fine for positions but not for indices.
    const std::pair<std::string, std::string> cases[] = {
        {withShape(sparseTriangle(withView, "5123"), sparseBuffer<std::uint16_t>(1, 3)),
         "accessor 0's sparse index 3 is not below its count 3"},
        {withShape(sparseTriangle(withView, "5123"), sparseBuffer<std::uint16_t>(2, 2)),
         "accessor 0's sparse indices do not increase at entry 1"},
        {withShape(sparseTriangle("", "5121"), sparseBuffer<std::uint8_t>(2, 1)),
         "accessor 0's sparse indices do not increase at entry 1"},
        {withShape(sparseTriangle(withView, "5125", 4), buffer),
         "accessor 0's sparse indices reach past their buffer view"},
        {withShape(sparseTriangle(withView, "5123", 8, 20), buffer),
         "accessor 0's sparse values reach past their buffer view"},
        {withShape(sparseTriangle(withView, "5126"), buffer),
         "accessor 0's sparse part does not have the expected layout"},
        {withShape(
             replaced(sparseTriangle("", "5123"), R"({"bufferView": 2})", R"({"bufferView": 3})"),
             buffer),
         "accessors/0/sparse/values/bufferView: there is no buffer view 3"},
        {withShape(replaced(sparseTriangle("", "5123"), R"("count": 3)",
                            R"("count": 4611686018427387904)"),
                   buffer),
         "the bundle's pictures, models and animators are too large"},
        {withShape(
             replaced(sparseTriangle(withView, "5123"), R"("count": 2)", R"("count": 4294967298)"),
             buffer),
         "accessors/0/sparse/count: expected a whole number from 1 to 2147483647"},
        {withShape(replaced(sparseTriangle(withView, "5123"), R"("bufferView": 1, )",
                            R"("bufferView": 1, "byteOffset": 4294967296, )"),
                   buffer),
         "accessors/0/sparse/indices/byteOffset: expected a whole number from 0 to 2147483647"},
        {withShape(replaced(sparseTriangle(withView, "5123"), R"({"bufferView": 2})",
                            R"({"bufferView": 2, "byteOffset": 4294967296})"),
                   buffer),
         "accessors/0/sparse/values/byteOffset: expected a whole number from 0 to 2147483647"},
        {withShape(sparseTriangle(withView, "4294972419"), buffer),
         "accessors/0/sparse/indices/componentType: expected a whole number from 0 to "
         "2147483647"},
        {withShape(
             replaced(replaced(sparseTriangle(withView, "5123"), R"({"POSITION": 0})",
                               R"({"POSITION": 1}, "indices": 0)"),
                      R"("accessors": [)",
                      R"("accessors": [{"componentType": 5125, "count": 3, "type": "SCALAR"}, )"),
             buffer),
         "meshes/0/primitives/0/indices: accessor 0 has no buffer view"},
    };
    for (const auto& [zip, refusal] : cases) {
        // Every refusal begins with the place in the bundle, template 0 named Shape and its model,
        // followed by the file, so that the faulty part can be found.
        EXPECT_THAT(refusalOf(zip), HasSubstr("0(Shape)/model: models/shape.gltf: " + refusal));
    }
}

}  // namespace
}  // namespace lumenstage
