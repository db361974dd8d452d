/*
 * Moves or turns the camera and checks the triggers that depend on it: distance, angle of view,
 * and being inside a collider. Most have an inner and an outer limit, so each test walks through
 * positions just within and just beyond them in order. That order matters, because a trigger
 * remembers whether it is active. The helpers let frames pass after a move and return only the
 * events it caused.
 */
#include "lumenstage/components/triggers/viewer_triggers.h"
#include "lumenstage/scene/math/rotations.h"
#include "tests/lumenstage/support/scene_test.h"

namespace lumenstage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PositionTriggersTest : public SceneTest {
protected:
    Lines walkTo(Vec3 position) {
        viewer.transform().setPosition(position);
        step(2);
        return takeRecorded();
    }

    // The angle is absolute, measured from straight ahead, so successive calls do not add up. Zero
    // looks at an object placed along the depth axis.
    Lines lookAside(float degrees, double seconds) {
        viewer.transform().setRotation(rotationAbout(kUp, degrees));
        run(seconds);
        return takeRecorded();
    }

    SceneObject& viewer = load(R"({"components": [{"type": "Camera"}]})");
};

TEST_F(PositionTriggersTest, ProximityHasTwoStrictRadiiThatMayChange) {
    auto& action = loadComponents(R"({"type": "ProximityAction", "activateDistance": 2,
        "deactivateDistance": 3, "Event": [@near], "OnDeactivateAction": [@far]})")
                       .get<ProximityAction>();
    // Both limits are strict: a distance of exactly 2 does not activate, and exactly 3 does not
    // deactivate. Raising the outer limit to 4 takes effect at once, so 3.1 is still inside.
    EXPECT_THAT(walkTo({2, 0, 0}), IsEmpty());
    EXPECT_THAT(walkTo({1.9F, 0, 0}), ElementsAre("near"));
    EXPECT_THAT(walkTo({3, 0, 0}), IsEmpty());
    action.deactivateDistance = 4;
    EXPECT_THAT(walkTo({3.1F, 0, 0}), IsEmpty());
    EXPECT_THAT(walkTo({4.1F, 0, 0}), ElementsAre("far"));

    action.deactivate = false;
    // With itself as target the distance is 0, so the action fires wherever the viewer stands.
    // Without a target the viewer counts again, and at 9 nothing fires, as deactivation is off.
    action.explicitTarget = action.object();
    EXPECT_THAT(walkTo({9, 0, 0}), ElementsAre("near"));
    action.explicitTarget = nullptr;
    EXPECT_THAT(walkTo({9, 0, 0}), IsEmpty());
    // The reference to the viewer must not be used after this. Two frames pass without a camera,
    // yet a single error is expected.
    viewer.destroy();
    step(2);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("no camera")));
}

TEST_F(PositionTriggersTest, ProximityMeasuresInTheUnitsThatTheAuthorChose) {
    load(R"({"scale": [2, 4, 1], "components": [
        {"type": "ProximityAction", "activateDistance": 1, "deactivate": false, "Event": [@axes],
         "enableNonUniformScaling": true},
        {"type": "ProximityAction", "activateDistance": 1, "deactivate": false, "Event": [@own]},
        {"type": "ProximityAction", "activateDistance": 1, "deactivate": false, "Event": [@world],
         "enableNonUniformScaling": true, "ignoreHierarchyScaling": true}]})");
    // With scaling by axis, the height is divided by 4: 4.1 gives 1.025, outside the distance of
    // 1, and 3.9 gives 0.975, inside. "own" applies one factor to all axes and needs 1.9, while
    // "world" ignores the scale and needs less than 1. None fires twice, because deactivation is
    // off.
    EXPECT_THAT(walkTo({0, 4.1F, 0}), IsEmpty());
    EXPECT_THAT(walkTo({0, 3.9F, 0}), ElementsAre("axes"));
    EXPECT_THAT(walkTo({0, 1.9F, 0}), ElementsAre("own"));
    EXPECT_THAT(walkTo({0, 0.9F, 0}), ElementsAre("world"));
}

TEST_F(PositionTriggersTest, ALookHasToLastUnlessItIsUntimed) {
    load(R"({"position": [0, 0, 5], "components": [
        {"type": "ConecastingAction", "activateAngle": 10, "deactivateAngle": 30,
         "Event": [@seen], "OnDeactivateAction": [@lost]},
        {"type": "ConecastingAction", "activateAngle": 10, "timedActivate": false,
         "deactivate": false, "Event": [@glimpsed]}]})");
    EXPECT_THAT(lookAside(9, 0.4), ElementsAre("glimpsed"));
    // The first entry logged is the length of one frame.
    EXPECT_EQ(platform.log.infos.front(), "0.02");
    // Looking 11 degrees aside leaves the cone of 10 and discards the time gathered so far.
    // Otherwise the 0.4 seconds before and the 0.4 after would add up to 0.8 and fire too early;
    // as it is, "seen" comes only within the next 0.2.
    EXPECT_THAT(lookAside(11, 0.1), IsEmpty());
    EXPECT_THAT(lookAside(0, 0.4), IsEmpty());
    EXPECT_THAT(lookAside(0, 0.2), ElementsAre("seen"));
    // Between 10 and 30 degrees an active look is kept, however long it lasts.
    EXPECT_THAT(lookAside(29, 1), IsEmpty());
    EXPECT_THAT(lookAside(31, 1), ElementsAre("lost"));
}

TEST_F(PositionTriggersTest, OneColliderTriggerUsesBoundsAndTheOtherTrueShapes) {
    SceneObject& zone = load(R"({"components": [{"type": "SphereCollider", "radius": 1},
        {"type": "ColliderAction", "inEvent": [@inBox], "outEvent": [@outOfBox]},
        {"type": "ColliderActionClosestPoint", "includeChildrensColliders": true,
         "inEvent": [@in], "outEvent": [@out]}],
        "children": [{"position": [5, 0, 0], "components": [{"type": "BoxCollider"}]}]})");
    EXPECT_THAT(walkTo({0, 0, 0}), ElementsAre("inBox", "in"));
    // The point is within the sphere's bounding box, which reaches 1 along each axis, but about
    // 1.27 from its centre and so outside the sphere. Only the trigger that uses the true shape
    // lets go.
    EXPECT_THAT(walkTo({0.9F, 0.9F, 0}), ElementsAre("out"));
    // The child's box spans 4.5 to 5.5, so the trigger that includes children is entered again,
    // while the other looks at the sphere's bounds alone.
    EXPECT_THAT(walkTo({5.2F, 0.1F, 0}), ElementsAre("outOfBox", "in"));
    zone.child(0).destroy();
    // The viewer has not moved; the event comes from the collider's destruction, so the children's
    // colliders must not be remembered from the start.
    EXPECT_THAT(walkTo({5.2F, 0.1F, 0}), ElementsAre("out"));
}

}  // namespace
}  // namespace lumenstage
