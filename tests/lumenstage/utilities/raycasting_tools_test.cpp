/*
 * Casts rays into small scenes loaded from JSON and checks what they report. The plane test makes
 * a series of calls that pass one plane and point along, so its calls depend on their order. The
 * tap test runs a table of independent cases against one scene.
 */
#include "lumenstage/utilities/raycasting_tools.h"

#include "tests/lumenstage/support/scene_test.h"

namespace lumenstage {
namespace {

using RaycastingToolsTest = SceneTest;
using RaycastingTools::RaycastForAnything;
using RaycastingTools::RaycastForARPlanes;

TEST_F(RaycastingToolsTest, TheLastPlaneHitStandsInUpToFortyUnitsOut) {
    load(
        R"({"position": [0, 1, 0], "layer": 9, "components": [{"type": "MeshCollider", "mesh": "plane"}],
             "children": [{"position": [0, 1, 0], "components": [{"type": "BoxCollider"}]}]})");
    // Falls 2 units over 60, so it reaches the height of the plane, y = 1, at z = 60, far beyond
    // the mesh.
    const Ray shallow{{0, 3, 0}, normalized(Vec3(0, -2, 60))};
    Plane plane;
    Vec3 point(7);
    EXPECT_FALSE(RaycastForARPlanes(scene, shallow, plane, point));
    EXPECT_EQ(point, Vec3(0));

    // The child box at y = 2 stands in the way, yet the point expected is on the plane at y = 1.
    // This hit also fills `plane`, which the next call falls back on.
    EXPECT_TRUE(RaycastForARPlanes(scene, {{0.1F, 3, 0}, -kUp}, plane, point));
    EXPECT_THAT(point, isNear({0.1F, 1, 0}));
    EXPECT_TRUE(RaycastForARPlanes(scene, shallow, plane, point));
    // The fallback would meet the plane at z = 60, so the point is held at 40 units out, still on
    // the plane.
    EXPECT_THAT(point, isNear({0, 1, 40}, 1e-3F));
    EXPECT_FALSE(RaycastForARPlanes(scene, {{0, 3, 0}, kUp}, plane, point));

    // The ray crosses this plane at z = 90, but from behind its normal, so it does not count.
    plane = Plane::through(Vec3(0), -kUp);
    EXPECT_FALSE(RaycastForARPlanes(scene, shallow, plane, point));
}

TEST_F(RaycastingToolsTest, ObstaclesStopATapUnlessItPenetrates) {
    load(R"({"components": [{"type": "Camera"}], "children": [
        {"name": "Near", "position": [0, 0, 2], "components": [{"type": "BoxCollider"}]},
        {"name": "Far", "position": [0, 0, 5], "layer": 3, "components": [{"type": "BoxCollider"}]},
        {"name": "Cover", "components": [{"type": "Canvas"}, {"type": "Image"}]}]})");
    step();
    const struct {
        const char* target;
        LayerMask mask;
        bool penetrates, graphics, physics, hit;
    } cases[] = {
        {"Cover", kAllLayers, false, true, false, true},
        {"Near", kAllLayers, false, true, true, false},
        {"Near", kAllLayers, true, true, true, true},
        {"Near", kAllLayers, true, true, false, false},
        {"Near", LayerMask(), false, false, true, true},
        {"Far", kAllLayers, false, false, true, false},
        {"Far", LayerMask::of(3), true, false, true, true},
        {"Far", LayerMask::of(0), true, false, true, false},
    };
    // Near hides Far, and Cover hides both. Without penetration the nearest obstacle decides, and
    // even a default mask leaves Near hit. With penetration the mask picks the layers, so Far on
    // layer 3 is found through layer 3 but not through layer 0.
    for (const auto& tap : cases) {
        EXPECT_EQ(RaycastForAnything({200, 400}, object(tap.target), tap.mask, nullptr,
                                     tap.penetrates, tap.graphics, tap.physics),
                  tap.hit)
            << "case " << &tap - cases;
    }
}

}  // namespace
}  // namespace lumenstage
