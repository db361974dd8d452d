/*
 * Checks how fingers drag, turn and scale a model, and where an arrow points toward an object out
 * of view. ModelMoverTest reports touches to the fake platform, steps the scene, then reads the
 * model's transform, projector and animator; distances between fingers, in pixels, give the
 * expected scales. RadarTest moves a target around a camera at the origin and reads where the
 * arrow object ends up. Touches and poses carry over from one call to the next within a test, so
 * the order of calls matters.
 */
#include "lumenstage/core/manipulation/model_mover.h"
#include "lumenstage/core/manipulation/radar.h"
#include "lumenstage/scene/animation/animator.h"
#include "lumenstage/scene/effects/projector.h"
#include "tests/lumenstage/support/scene_test.h"

namespace lumenstage {
namespace {

using enum TouchPhase;

/// Seen from straight above, so that one unit on the floor is 100 pixels around (200, 400).
class ModelMoverTest : public SceneTest {
protected:
    ModelMoverTest() {
        load(R"({"position": [0, 4, 0], "rotation": [90, 0, 0],
                 "components": [{"type": "Camera", "fieldOfView": 90}]})");
        load(R"({"name": "Floor", "layer": 9, "scale": [2, 1, 2],
                 "components": [{"type": "MeshCollider", "mesh": "plane"}]})");
        step();
    }

    // A finger's index in the list is its touch id, so later calls must keep the order. A shorter
    // list leaves the remaining fingers as they were, which is how a test lifts one finger of a
    // pinch.
    void touch(TouchPhase phase, const std::vector<Vec2>& fingers) {
        for (int id = 0; id < std::ssize(fingers); ++id) {
            platform.input.reportTouch(id, phase, fingers[id]);
        }
        step(2);
    }

    bool isManipulating() { return model.get<Animator>().getBool("IsManipulating"); }

    SceneObject& model = loadComponents(R"({"type": "BoxCollider"}, {"type": "Projector"},
        {"type": "ModelMover", "proj": "."}, {"type": "AnchorSetter"}, {"type": "Animator",
         "controller": {"parameters": {"IsManipulating": "bool"}, "states": [{"name": "Idle"}]}})");
    Transform& pose = model.transform();
};

TEST_F(ModelMoverTest, ADragKeepsItsGripAndGoesOnPastThePlanesEdge) {
    touch(Began, {{220, 400}});
    EXPECT_TRUE(isManipulating());
    // The finger landed 20 pixels right of the centre, a grip of 0.2 units. At 270 the model must
    // be at 0.5 and not 0.7, because that offset is kept.
    touch(Moved, {{270, 400}});
    EXPECT_THAT(pose.position(), isNear({0.5F, 0, 0}, 1e-3F));
    touch(Moved, {{220, 700}});
    EXPECT_THAT(pose.position(), isNear({0, 0, 3}, 1e-3F));
    touch(Ended, {{220, 700}});
    EXPECT_FALSE(isManipulating());
}

TEST_F(ModelMoverTest, APinchInTheFrameAfterAnotherStartsFromWhereThatEnded) {
    touch(Began, {{300, 400}, {100, 400}});
    // The first finger goes from the right to the bottom, a quarter turn clockwise, so forward
    // becomes right. The distance stays 200 pixels.
    touch(Moved, {{200, 300}, {200, 500}});
    platform.input.reportTouch(0, Ended, {200, 300});
    platform.input.reportTouch(1, Ended, {200, 500});
    // A single step puts the lifting and the next landing in neighbouring frames. If the second
    // pinch measured from the first one's starting angle, the model would turn back.
    step();
    touch(Began, {{300, 400}, {100, 400}});
    EXPECT_THAT(pose.forward(), isNear(kRight));
}

TEST_F(ModelMoverTest, NothingMovesWithoutAHitAPlaneOrPermission) {
    const auto dragFrom = [this](Vec2 from) {
        touch(Began, {from});
        touch(Moved, {from + Vec2(0, 30)});
        touch(Ended, {from + Vec2(0, 30)});
        EXPECT_EQ(pose.position(), Vec3(0));
    };
    // 90 pixels from the centre is beside the box, so this touch hits nothing.
    dragFrom({290, 400});

    model.get<AnchorSetter>().SetModelMoverActive(false);
    dragFrom({200, 400});
    EXPECT_FALSE(model.get<ModelMover>().hasEverDragged);

    model.get<AnchorSetter>().SetModelMoverActive(true);
    // The drag does begin here, as hasEverDragged shows, but without a plane under the finger
    // there is no place to move to.
    object("Floor").setActive(false);
    dragFrom({200, 400});
    EXPECT_TRUE(model.get<ModelMover>().hasEverDragged);
}

TEST_F(ModelMoverTest, APinchTurnsAndScalesWithinLimitsAndEndsAsADrag) {
    touch(Began, {{300, 400}, {100, 400}});
    // The distance grows from 200 to 300 pixels, a scale of 1.5, while the fingers also make a
    // quarter turn. The projector's sizes have to follow the scale.
    touch(Moved, {{200, 250}, {200, 550}});
    EXPECT_THAT(pose.forward(), isNear(kRight));
    EXPECT_THAT(pose.localScale(), isNear(Vec3(1.5F)));
    EXPECT_FLOAT_EQ(model.get<Projector>().orthographicSize, 0.75F);
    EXPECT_FLOAT_EQ(model.get<Projector>().farClipPlane, 1.5F);

    // 780 / 200 asks for 3.9 and is held at 2; the 20 pixels below ask for 0.1 and are held at
    // 0.5.
    touch(Moved, {{200, 10}, {200, 790}});
    EXPECT_THAT(pose.localScale(), isNear(Vec3(2)));
    touch(Moved, {{200, 390}, {200, 410}});
    EXPECT_THAT(pose.localScale(), isNear(Vec3(0.5F)));

    // This lifts the finger with id 0. The other one, 10 pixels off the centre, takes a fresh
    // grip, so the model must not jump to it.
    touch(Ended, {{200, 390}});
    step();
    EXPECT_EQ(model.get<ModelMover>().state(), ModelMover::TouchState::OneTouch);
    EXPECT_THAT(pose.position(), isNear(Vec3(0), 1e-3F));
    EXPECT_THAT(pose.forward(), isNear(kRight));
}

TEST_F(ModelMoverTest, APinchAlsoBeginsWithOnlyItsFirstFingerOnTheModel) {
    touch(Began, {{200, 400}, {200, 600}});
    touch(Moved, {{200, 350}, {200, 650}});
    EXPECT_THAT(pose.localScale(), isNear(Vec3(1.5F)));
}

TEST_F(ModelMoverTest, APinchFromOnePointBeginsWhenTheFingersPart) {
    touch(Began, {{200, 400}, {200, 400}});
    // Fingers on one point have neither a distance nor a direction to compare with. The first 40
    // pixels apart become the start, so the scale is still 1, and 60 / 40 then gives 1.5.
    touch(Moved, {{200, 420}, {200, 380}});
    EXPECT_THAT(pose.localScale(), isNear(Vec3(1)));
    touch(Moved, {{200, 430}, {200, 370}});
    EXPECT_THAT(pose.localScale(), isNear(Vec3(1.5F)));
    EXPECT_THAT(pose.forward(), isNear(kForward));
}

TEST_F(ModelMoverTest, APinchAtScaleZeroGivesTheLeastScale) {
    touch(Began, {{200, 400}});
    // With a starting scale of zero no ratio can be formed, so the results must still be finite:
    // the lower limit for the model and 0.5 for the projector.
    pose.setLocalScale(Vec3(0));
    platform.input.reportTouch(1, Began, {300, 400});
    step(2);
    EXPECT_EQ(pose.localScale(), Vec3(0.5F));
    EXPECT_FLOAT_EQ(model.get<Projector>().orthographicSize, 0.5F);
}

TEST_F(ModelMoverTest, NewLimitsClampEachAxis) {
    pose.setLocalScale({0.1F, 2, 9});
    // The clamp takes effect at once, without a step: 0.1 rises to 1, 2 stays and 9 drops to 3.
    model.get<ModelMover>().SetScales(1, 3);
    EXPECT_EQ(pose.localScale(), Vec3(1, 2, 3));
}

class RadarTest : public SceneTest {
protected:
    RadarTest() {
        load(R"({"components": [{"type": "Camera", "fieldOfView": 90}, {"type": "RadarSetter"},
                                {"type": "RadarArrow", "radarIndicatorObject": "Arrow"}],
                 "children": [{"name": "Arrow"}, {"name": "Target"}]})");
        component<RadarSetter>().SetRadarTarget(object("Target"));
    }

    /// Where the indicator is for an object at that place, if it shows.
    std::optional<Vec3> indicatorFor(Vec3 place) {
        object("Target").transform().setPosition(place);
        step();
        const SceneObject& arrow = object("Arrow");
        return arrow.activeSelf() ? std::optional(arrow.transform().position()) : std::nullopt;
    }
};

TEST_F(RadarTest, TheIndicatorSitsOnTheBorderTowardAnObjectOutOfView) {
    using testing::Optional;
    EXPECT_FALSE(indicatorFor({0.9F, 0, 1})) << "within the tolerance";
    EXPECT_FALSE(indicatorFor({0, 0, -0.3F})) << "too near";
    // The direction (2, 2) is followed from the middle (200, 400) until it meets the right border,
    // 200 pixels across and so 200 up.
    EXPECT_THAT(indicatorFor({2, 2, 1}), Optional(isNear({400, 600, 0}, 0.01F)));
    EXPECT_THAT(indicatorFor({0, 0, -3}), Optional(isNear({200, 0, 0}, 0.01F)));
    EXPECT_THAT(indicatorFor({-1, 0, -3}), Optional(isNear({0, 400, 0}, 0.01F)));
    // On the left border the arrow's up axis points right, toward the middle of the screen.
    EXPECT_THAT(object("Arrow").transform().up(), isNear(kRight));
}

TEST_F(RadarTest, TheSetterAdjustsAndFreezesIt) {
    auto& setter = component<RadarSetter>();
    setter.SetRadarHideDistance(4);
    EXPECT_FALSE(indicatorFor({0, 0, -3}));
    setter.SetRadarRange(0);
    // This is the direction of (0.9, 0, 1), which the default tolerance hid above. About 6.7 away,
    // it is also beyond the hide distance of 4.
    EXPECT_TRUE(indicatorFor({4.5F, 0, 5}));
    setter.SetRadarActive(false);
    // The target is now in plain view, yet the frozen indicator stays as it was until it is made
    // active again.
    EXPECT_TRUE(indicatorFor({0, 0, 5}));
    setter.SetRadarActive(true);
    EXPECT_FALSE(indicatorFor({0, 0, 5}));
}

}  // namespace
}  // namespace lumenstage
