/*
 * Checks the scene's geometry against results worked out by hand: transforms in a hierarchy,
 * rotations, camera projection, the winding of built-in shapes and colour parsing. The axes are
 * left-handed, with x right, y up and z forward, so a turn of 90 degrees about y takes forward to
 * right.
 */
#include <cmath>

#include "lumenstage/scene/assets/shapes.h"
#include "lumenstage/scene/drawing/camera.h"
#include "lumenstage/scene/math/colors.h"
#include "lumenstage/scene/math/rotations.h"
#include "tests/lumenstage/support/scene_test.h"

namespace lumenstage {
namespace {

using GeometryTest = SceneTest;

TEST_F(GeometryTest, ChildrenFollowTheirParent) {
    Transform& parent = load(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": [2, 2, 2],
        "children": [{"name": "Child", "position": [0, 0, 1]}]})")
                            .transform();
    Transform& child = object("Child").transform();
    // The parent doubles (0, 0, 1) to (0, 0, 2), turns it to (2, 0, 0) and adds its own (1, 0, 0).
    EXPECT_THAT(child.position(), isNear({3, 0, 0}));
    EXPECT_THAT(child.forward(), isNear(kRight));

    child.hasChanged = false;
    parent.setLocalPosition({1, 5, 0});
    EXPECT_TRUE(child.hasChanged);
    EXPECT_THAT(child.position(), isNear({3, 5, 0}));

    child.setPosition({1, 5, -4});
    child.lookAt({1, 9, -4});
    // The offset of -4 along z is the parent's own x axis, and its scale halves it to 2.
    EXPECT_THAT(child.localPosition(), isNear({2, 0, 0}));
    EXPECT_THAT(child.forward(), isNear(kUp));

    parent.setLocalScale(Vec3(0));
    // A scale of zero cannot be undone to find a local position, yet this must not throw; a NaN,
    // by contrast, is refused.
    EXPECT_NO_THROW(child.setPosition({7, 7, 7}));
    EXPECT_THROW(child.setLocalScale(Vec3(NAN)), SceneError);
}

TEST_F(GeometryTest, EulerAnglesAndTurns) {
    // The turn about x comes first and takes up to forward; the one about y then takes forward to
    // right.
    EXPECT_THAT(rotationFromEuler({90, 90, 0}) * kUp, isNear(kRight));
    // At x 90 the turns about y and z share an axis, so many pairs fit; the expected answer has z
    // at 0.
    for (const Vec3 angles : {Vec3(30, 200, 10), Vec3(300, 5, 190), Vec3(90, 40, 0)}) {
        EXPECT_THAT(eulerAnglesOf(rotationFromEuler(angles)), isNear(angles, 0.01F));
    }
    // Opposite directions leave the axis of the turn open, so a plain cross product would be zero
    // here.
    EXPECT_THAT(rotationBetween(kUp, -kUp) * kUp, isNear(-kUp));
    EXPECT_THAT(rotationLookingAlong(kForward, kRight) * kUp, isNear(kRight));
    // The length of 2 is kept: 2 * sin 30 = 1 and 2 * cos 30 = sqrt(3).
    EXPECT_THAT(turnToward(kForward * 2.0F, kRight, 30), isNear({1, 0, std::sqrt(3.0F)}));
}

TEST_F(GeometryTest, TheCameraProjectsAndCastsBack) {
    load(R"({"children": [{"components": [{"type": "Camera", "enabled": false}]},
        {"position": [0, 1, 0], "rotation": [0, 90, 0],
         "components": [{"type": "Camera", "fieldOfView": 90}]},
        {"components": [{"type": "Camera"}]}]})");
    const Camera& camera = *Camera::first(scene);
    // The disabled camera is passed over. Seen from the second, the point is 2 ahead, 1 up and 1
    // to the right. At that depth the view reaches 2 up and, at 400 by 800, 1 sideways, which
    // gives x 400 and y 600.
    EXPECT_THAT(camera.worldToScreen({2, 2, -1}), isNear({400, 600, 2}, 0.01F));
    // Behind the camera the depth is negative and the picture is mirrored.
    EXPECT_THAT(camera.worldToViewport({-2, 2, -1}), isNear({0, 0.25F, -2}));
    EXPECT_THAT(camera.rayThrough({400, 600}).direction, isNear(normalized(Vec3(2, 1, -1))));
}

TEST_F(GeometryTest, BuiltInShapesFaceOutward) {
    for (const char* name : {"cube", "sphere", "cylinder", "cone", "plane", "quad"}) {
        const MeshData shape = builtInShape(name).value();
        // No normals are passed, so the mesh derives them from the winding, to be compared with
        // the shape's own.
        const Mesh wound({shape.vertices, shape.triangles});
        const std::size_t middle = shape.vertices.size() / 2 + 1;
        EXPECT_GT(glm::dot(wound.data().normals[middle], shape.normals[middle]), 0.9F) << name;
        EXPECT_GE(glm::dot(shape.vertices[middle], shape.normals[middle]), 0) << name;
    }
}

TEST_F(GeometryTest, HtmlColours) {
    EXPECT_EQ(parseHtmlColor("#FF000033"), Color(1, 0, 0, 0.2F));
    EXPECT_EQ(parseHtmlColor("#0f0"), parseHtmlColor("Lime"));
    // "#-10000" has the right length, so it catches a number parser that accepts a sign.
    for (const char* text : {"", "#", "ff0000", "#ff000", "#gg0000", "#-10000"}) {
        EXPECT_FALSE(parseHtmlColor(text)) << text;
    }
}

}  // namespace
}  // namespace lumenstage
