/*
 * Plays through placing a model in AR: searching for a surface, moving the placeholder, confirming
 * its place and starting the experience. The fixture brings the scene to the scanning stage; each
 * test then aims the camera, delivers bundles and calls the AR setup as its buttons would. The
 * header text tells which stage the setup is in. Bundles may arrive before or after placing, and
 * several tests differ in just that order.
 */
#include "lumenstage/scene/animation/animator.h"
#include "lumenstage/scene/drawing/renderers.h"
#include "tests/lumenstage/core/startup_scene.h"

namespace lumenstage {
namespace {

// Plane 1 is 8 wide around kFloor and plane 2 is 1 wide around kTable, half a unit higher.
// kNowhere lies beyond both, so aiming there hits no surface.
const Vec3 kFloor{0, 0, 0};
const Vec3 kTable{1, 0.5F, 0};
const Vec3 kNowhere{50, 0, 0};

class PlacementTest : public StartupTest {
protected:
    PlacementTest() {
        // The permission has to be there before select(), so that the start-up reaches AR without
        // a prompt.
        platform.permissions.granted.insert("android.permission.CAMERA");
        aimAt(kNowhere);
        platform.ar.addPlane(1, kFloor, 8);
        platform.ar.addPlane(2, kTable, 1);
        select(R"("is_AR": true)");
        // Drops the start-up triggers, which leaves the placeholder's own "placing" and "placed"
        // for the tests to find.
        takeRecorded();
        arSetup().BeginScanning();
    }

    SceneObject& plane(int id) { return *component<PlaneDetection>().objectOf(id); }
    bool isSelected(int id) { return plane(id).get<Animator>().getBool("selected"); }
};

TEST_F(PlacementTest, ThePlaceholderFollowsTheAimOverPlanes) {
    aimAt(kFloor);
    EXPECT_EQ(header(), "scanstart") << "the search waits for the placeholder";
    EXPECT_TRUE(platform.ar.detectsPlanes);
    deliverPlaceholder();
    EXPECT_EQ(header(), "tapToPlace");
    EXPECT_TRUE(shows("Ghost") && isSelected(1));
    // The camera looks along +z, so the placeholder faces back toward it.
    EXPECT_THAT(object("Ghost").transform().forward(), isNear(-kForward));

    aimAt(kTable);
    EXPECT_THAT(object("Ghost").transform().position(), isNear(kTable));
    // Losing the surface keeps the last pose and the last selected plane. "placing" is also
    // recorded just once, although the aim has crossed two planes.
    aimAt(kNowhere);
    EXPECT_THAT(object("Ghost").transform().position(), isNear(kTable));
    EXPECT_TRUE(isSelected(2));
    EXPECT_FALSE(isSelected(1));
    EXPECT_EQ(takeRecorded(), Lines{"placing"});
}

TEST_F(PlacementTest, PlaneObjectsFollowWhatTheSessionReports) {
    step();
    // A handle turns empty when its object is destroyed, which is how the removal of plane 2 is
    // seen.
    const Handle<SceneObject> table = plane(2);
    platform.ar.reported.planes.clear();
    platform.ar.addPlane(1, kTable, 3);
    step();
    const auto& floor = plane(1).get<MeshRenderer>();
    EXPECT_FALSE(table);
    EXPECT_THAT(floor.worldBounds().max, isNear(kTable + Vec3(1.5F, 0, 1.5F)));
    // Built from vertices and triangles alone, this mesh gets its normals from the winding. An
    // upward normal shows that the triangles face up, whatever normals the original carries.
    const Mesh wound({floor.mesh->data().vertices, floor.mesh->data().triangles});
    EXPECT_THAT(wound.data().normals.at(0), isNear(kUp));
}

TEST_F(PlacementTest, OnlySomeReasonsForLostTrackingAreExplainedAndOnlyWhileTheyHold) {
    deliverPlaceholder();
    Lines headers;
    // Tracking that comes back with no surface under the aim takes the explanation away.
    for (const int reason : {0, 1, 2, 3, 4, 5, 6, 7, 0, 3, 6, 1}) {
        // The number is both the reason and the index of the error message. Reasons 0 and 1 go
        // back to the scan text, while 6 leaves the current text: "5" stays after 5 and "3" after
        // 3.
        platform.ar.reported.reason = static_cast<NotTrackingReason>(reason);
        step();
        headers.push_back(header());
    }
    EXPECT_EQ(headers, (Lines{"scanstart", "scanstart", "2", "3", "4", "5", "5", "7", "scanstart",
                              "3", "3", "scanstart"}));
    platform.ar.reported.reason = NotTrackingReason::CameraUnavailable;
    step();
    arSetup().Placed();
    EXPECT_EQ(header(), "7") << "nothing can be placed before a plane is hit";
    aimAt(kFloor);
    EXPECT_EQ(header(), "tapToPlace");
}

TEST_F(PlacementTest, PlacingWaitsForTheExperience) {
    deliverPlaceholder();
    aimAt(kTable);
    arSetup().Placed();
    platform.http.open(kExperienceUrl).progress = 0.5F;
    aimAt(kFloor);
    run(0.2);
    EXPECT_EQ(header(), "finishedPreDownload");
    EXPECT_TRUE(shows("Bar") && !shows("Dots"));
    // Half of the download fills a quarter of the bar.
    EXPECT_FLOAT_EQ(component<Slider>("Bar").value(), 0.25F);
    // Once placed, the placeholder no longer follows the aim, which is on the floor by now.
    EXPECT_THAT(object("Ghost").transform().position(), isNear(kTable));
    EXPECT_EQ(takeRecorded(), (Lines{"placing", "placed"}));

    deliverExperience();
    EXPECT_EQ(header(), "finishedDownload");
    EXPECT_FALSE(shows("Bar") || shows("Dots"));
}

TEST_F(PlacementTest, ARescanStartsOver) {
    deliverPlaceholder();
    aimAt(kTable);
    arSetup().Placed();
    aimAt(kNowhere);
    arSetup().BeginScanning();
    deliverExperience();
    // The surface hit before the rescan must be forgotten. If it still counted, this call would
    // place the model without a new scan.
    arSetup().Placed();
    EXPECT_EQ(header(), "scanstart");
    EXPECT_FALSE(shows("Ghost"));
    aimAt(kFloor);
    EXPECT_TRUE(shows("Ghost"));
    EXPECT_THAT(object("Ghost").transform().position(), isNear(kFloor));
}

TEST_F(PlacementTest, TheExperienceTakesThePlaceholdersPoseAndCanThenBeDragged) {
    deliverPlaceholder();
    deliverExperience();
    aimAt(kTable);
    arSetup().Placed();
    // An unusual scale shows that the experience copies it from the placeholder and does not keep
    // its own.
    object("Ghost").transform().setLocalScale(Vec3(0.7F));
    arSetup().BeginExperience();

    const Transform& moon = object("Moon").transform();
    EXPECT_TRUE(shows("Moon") && !shows("Ghost"));
    EXPECT_THAT(moon.position(), isNear(kTable));
    EXPECT_THAT(moon.forward(), isNear(-kForward));
    EXPECT_EQ(moon.localScale(), Vec3(0.7F));
    EXPECT_FALSE(platform.ar.detectsPlanes);
    EXPECT_EQ(sections(), (Lines{"Startup", "StartBundleDownload", "BundleDownloadCompleted",
                                 "PlaceholderPlaced", "ExperienceStarted"}));

    const auto& group = component<CanvasGroup>();
    // After 0.9 seconds an alpha of 0.05 is left, and one more frame ends the fade. The pane stays
    // active meanwhile but takes no input, and the planes shrink by the same value.
    step(18, 0.05);
    EXPECT_TRUE(shows("Pane") && !group.interactable);
    EXPECT_NEAR(group.alpha, 0.05F, 1e-4F);
    EXPECT_EQ(plane(2).transform().localScale(), Vec3(group.alpha));
    step(1, 0.05);
    EXPECT_FALSE(shows("Pane") || plane(2).get<MeshRenderer>().enabled());

    // The aim keeps the model in the middle of the screen, so the touch starts on it. The drag
    // must stay at the table's height of 0.5 although the plane is no longer drawn.
    platform.input.reportTouch(1, TouchPhase::Began, {200, 400});
    platform.input.reportTouch(1, TouchPhase::Moved, {300, 400});
    step(2);
    EXPECT_GT(moon.position().x, kTable.x + 0.1F);
    EXPECT_NEAR(moon.position().y, kTable.y, 1e-3F);
}

TEST_F(PlacementTest, CanvasesGetTheArCameraWithinTenSeconds) {
    run(10);
    // The scene has two cameras, so the test compares addresses to be sure that the canvas got the
    // tracked one.
    EXPECT_EQ(component<Canvas>().worldCamera.get(), &component<Camera>("AR camera"));
}

}  // namespace
}  // namespace lumenstage
