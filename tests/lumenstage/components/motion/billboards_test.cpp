/*
 * Checks components that turn an object toward or away from a viewer. Each case loads a stage with
 * the turning object, a camera and a side object, moves the camera, runs some frames and compares
 * directions. A second test covers the angle from which a limit is measured.
 */
#include "lumenstage/components/motion/billboards.h"

#include "lumenstage/scene/math/rotations.h"
#include "tests/lumenstage/support/scene_test.h"

namespace lumenstage {
namespace {

using BillboardsTest = SceneTest;

TEST_F(BillboardsTest, EachTurnsAsFarAsItsLimitsAllow) {
    struct Case {
        std::string component;
        Vec3 viewer;
        int frames;
        Vec3 angles;
    };
    // For Billboard, isUI set to false points forward at the camera; left out, forward points
    // away, so a viewer up at (0, 1, -1) gives 45 degrees downward. LimitedBillboard covers a
    // fifth of its 90 degrees in the first frame, which is 18, and needs many frames to settle at
    // its limit.
    const Case cases[] = {
        {R"("Billboard", "isUI": false)", {1, 0, 0}, 1, {0, 90, 0}},
        {R"("Billboard")", {0, 1, -1}, 2, {45, 0, 0}},
        {R"("Billboard", "maxXRotation": 30)", {0, -1, -1}, 2, {-30, 0, 0}},
        {R"("LimitedBillboard", "isUI": false)", {1, 0, 0}, 1, {0, 18, 0}},
        {R"("LimitedBillboard", "maxDeflection": 40)", {1, 0, 0}, 80, {0, -40, 0}},
        {R"("SuperBillboard", "isUI": true)", {1, 0, 0}, 3, {0, 60.3F, 0}},
        {R"("SuperBillboard", "yLimit": 100)", {-1, 0, 0}, 3, {0, -90, 0}},
        {R"("SuperBillboard", "xLimit": 15)", {0, 1, 1}, 3, {-35.1F, 0, 0}},
        {R"("Looker", "useUp": false, "targetTransform": "Viewer")", {1, 0, 1}, 1, {0, 45, 0}},
        {R"("Looker", "targetTransform": "Viewer", "optionalUpTransform": "Side")",
         {0, 0, 1},
         1,
         {0, 0, -90}},
        {R"("Looker", "useVectors": true, "targetPosition": [0, 0, 3],
            "optionalUpPosition": [-1, 0, 0])",
         {1, 0, 0},
         1,
         {0, 0, 90}},
    };
    for (const auto& [component, viewer, frames, angles] : cases) {
        SCOPED_TRACE(component);
        SceneObject& stage = load(R"({"children": [{"components": [{"type": )" + component +
                                  R"(}]}, {"name": "Viewer", "components": [{"type": "Camera"}]},
                                  {"name": "Side", "position": [2, 0, 0]}]})");
        stage.child(1).transform().setPosition(viewer);
        step(frames);
        const Transform& turned = stage.child(0).transform();
        // Directions are compared because one rotation can be written as several sets of angles.
        EXPECT_THAT(turned.forward(), isNear(rotationFromEuler(angles) * kForward, 1e-3F));
        EXPECT_THAT(turned.up(), isNear(rotationFromEuler(angles) * kUp, 1e-3F));
        // Takes this stage's camera out before the next case brings its own.
        stage.setActive(false);
    }
}

TEST_F(BillboardsTest, ALimitedBillboardMeasuresFromWhereItWasLastEnabled) {
    load(R"({"position": [0, 0, -1], "components": [{"type": "Camera"}]})");
    SceneObject& sign = load(R"({"rotation": [0, 90, 0], "components": [
        {"type": "LimitedBillboard", "maxDeflection": 30}]})");
    // The sign wants to turn from 90 to 0 but may move only 30 from its starting angle, so it
    // stops at 60. Enabling it again makes 60 the new start, and it stops at 30.
    for (const float expected : {60.0F, 30.0F}) {
        step(80);
        EXPECT_NEAR(eulerAnglesOf(sign.transform().rotation()).y, expected, 0.01);
        sign.setActive(false);
        sign.setActive(true);
    }
}

}  // namespace
}  // namespace lumenstage
