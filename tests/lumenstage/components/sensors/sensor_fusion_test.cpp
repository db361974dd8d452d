/*
 * Tests how SensorFusion turns accelerometer and gyroscope readings into one orientation. The
 * tests set readings on the fake motion sensors, step the scene, and compare the result of
 * SensorFusion::GetOrientation with an expected rotation by the angle between them. The first
 * sample leaves the starting value in place and the second brings the measured one, so tests that
 * need a settled orientation step at least twice after start(). The pose predictor is tested
 * directly, without a scene component.
 */
#include "lumenstage/components/sensors/sensor_fusion.h"

#include <glm/trigonometric.hpp>

#include "lumenstage/components/sensors/orientation_filters.h"
#include "lumenstage/scene/math/rotations.h"
#include "tests/lumenstage/support/scene_test.h"

namespace lumenstage {
namespace {

class SensorFusionTest : public SceneTest {
protected:
    void start() { loadComponents(R"({"type": "SensorFusion"})"); }
    Quat orientation() { return SensorFusion::GetOrientation(scene); }

    // The vector part of a unit quaternion has the length of the sine of half the angle: for 60
    // degrees it is 0.5, whose arcsine is 30 degrees, doubled to 60. Using the sine keeps small
    // angles precise, and the sign of w does not matter, so q and -q count as the same
    // orientation.
    static float degreesBetween(Quat a, Quat b) {
        const Quat turn = glm::normalize(a) * glm::conjugate(glm::normalize(b));
        return glm::degrees(2 * std::asin(glm::length(Vec3(turn.x, turn.y, turn.z))));
    }
};

TEST_F(SensorFusionTest, KeepsItsStartingValueUntilTheSecondSample) {
    EXPECT_THROW(orientation(), MissingObjectError);
    platform.motion.accelerationInG = {0, -1, 0};
    start();
    step();
    EXPECT_NEAR(degreesBetween(orientation(), kNoRotation), 0, 0.01);
    EXPECT_EQ(platform.log.infos, Lines{"(1, 0, 0, 1)"});
    step();
    EXPECT_NEAR(degreesBetween(orientation(), rotationAbout(kRight, 180)), 0, 0.01);
}

TEST_F(SensorFusionTest, FollowsANewTiltSlowlyWithAGyroscopeAndFastWithout) {
    // The new tilt is 90 degrees from the old one. Without a gyroscope one sample closes half of
    // that, 45 degrees; with one it closes 0.02 of it, 1.8 degrees.
    for (const auto& [hasGyroscope, degrees] : {std::pair{false, 45.0F}, {true, 1.8F}}) {
        platform.motion.gyroscopePresent = hasGyroscope;
        platform.motion.accelerationInG = {0, 0, 1};
        // Both rounds share one scene, so the previous component has to be gone before start()
        // adds another.
        scene.unload();
        step();
        start();
        EXPECT_EQ(platform.motion.gyroscopeEnabled, hasGyroscope);
        step(2);
        const Quat level = orientation();

        platform.motion.accelerationInG = {1, 0, 0};
        step();
        EXPECT_NEAR(degreesBetween(orientation(), level), degrees, 0.01);
    }
}

TEST_F(SensorFusionTest, StartsFromTheFirstRealReadingWhenSwitchedOnDuringAFrame) {
    // As a bundle's objects are: spawned inactive, then switched on by an action, so that the
    // component wakes and takes its first sample in a frame before its sensors have delivered.
    for (const bool hasGyroscope : {false, true}) {
        platform.motion.gyroscopePresent = hasGyroscope;
        platform.motion.accelerometerEnabled = platform.motion.gyroscopeEnabled = false;
        platform.motion.accelerationInG = {0, -1, 0};
        scene.unload();
        step();
        load(R"({"name": "Root", "components": [{"type": "StagebehaviorAction", "StartEvent": [
                    {"target": "Sensor", "operation": "SetActive", "argument": true}]}],
                 "children": [{"name": "Sensor", "active": false,
                               "components": [{"type": "SensorFusion"}]}]})");
        // With a gyroscope a sample corrects only a small part of an error, so a filter that had
        // started from an empty reading would still be far off after four frames.
        step(4);
        EXPECT_NEAR(degreesBetween(orientation(), rotationAbout(kRight, 180)), 0, 1)
            << "with a gyroscope: " << hasGyroscope;
    }
}

TEST_F(SensorFusionTest, KeepsUpWithATurnThatWasUnderWayWhenItWasSwitchedOn) {
    // The device tilts forward from level at a steady rate, and the filter wakes 30 s into it.
    const Vec3 rate{0.05F, 0, 0};
    const auto pose = [&](double time) {
        return ComplementaryFilter::GyroToQuaternionDelta(rate, static_cast<float>(time));
    };
    const auto turn = [&](double seconds) {
        // Rounded, because a quotient a hair below a whole number would otherwise lose a frame.
        for (int frame = 0; frame < std::lround(seconds / kFrame); ++frame) {
            // The reading has to match the time at which the coming frame samples it, hence one
            // frame ahead of the clock.
            const Quat next = pose(scene.clock().time() + kFrame);
            // The inverse pose brings the world vector into the device's own frame. At time 0 the
            // pose is no rotation and the reading is (0, 0, 1), a level device.
            platform.motion.accelerationInG = -(glm::conjugate(next) * Vec3(0, 0, -1));
            step();
        }
    };
    platform.motion.rate = rate;
    for (const bool hasGyroscope : {true, false}) {
        platform.motion.gyroscopePresent = hasGyroscope;
        platform.motion.accelerometerEnabled = platform.motion.gyroscopeEnabled = false;
        scene.unload();
        turn(30);
        start();
        turn(4 * kFrame);
        EXPECT_NEAR(
            degreesBetween(orientation(), rotationAbout(kRight, -90) * pose(scene.clock().time())),
            0, 0.2)
            << "with a gyroscope: " << hasGyroscope;
    }
}

TEST_F(SensorFusionTest, IntegratesTheRotationRateAndRecentresOnTheHeading) {
    platform.motion.accelerationInG = {0, 0, 1};
    start();
    step(2);
    const Quat ahead = orientation();

    // 15 degrees a second for 4 s make the 60 degrees expected below. The turn is about the axis
    // gravity lies on, so the unchanged accelerometer reading does not contradict it.
    platform.motion.rate = {0, 0, glm::radians(15.0F)};
    run(4);
    EXPECT_NEAR(degreesBetween(orientation(), ahead * rotationAbout(kForward, 60)), 0, 0.05);
    scene.sendMessage("Subject", "Recenter");
    EXPECT_NEAR(degreesBetween(orientation(), ahead), 0, 0.05);
}

TEST_F(SensorFusionTest, PredictsOnlyFastTurnsAndFromThePreviousOrientation) {
    PosePredictor predictor(0.04F);
    const Quat first = rotationAbout(kRight, 10);
    const Quat second = rotationAbout(kRight, 20);
    // Fast, but there is no earlier orientation to predict from, so the input comes back as it is.
    // The next call has one but turns too slowly at 0.3.
    EXPECT_EQ(predictor.GetPrediction(first, {0, 5, 0}, 1, platform.log), first);
    EXPECT_EQ(predictor.GetPrediction(second, {0, 0.3F, 0}, 2, platform.log), second);
    // The prediction builds on second, the orientation of the call before, and not on the one
    // passed here. It turns that by 0.04 radians, about 2.29 degrees, around up.
    const Quat predicted = predictor.GetPrediction(first, {0, 0.5F, 0}, 3, platform.log);
    EXPECT_NEAR(degreesBetween(predicted, second * rotationAbout(kUp, glm::degrees(0.04F))), 0,
                1e-3);
}

}  // namespace
}  // namespace lumenstage
