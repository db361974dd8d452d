/*
 * Pins down the order in which a scene calls its components and when changes to the scene take
 * effect. Traced probes on a parent P and its child C record each call as a line, and takeRecorded
 * returns and clears those lines. The scene is loaded as the fixture is built, so the wake and
 * enable lines are there before a test's body starts.
 */
#include "tests/lumenstage/support/scene_test.h"

namespace lumenstage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LifecycleTest : public SceneTest {
protected:
    SceneObject& parent = load(R"({"name": "P", "components": [{"type": "Probe", "traced": true}],
        "children": [{"name": "C", "components": [{"type": "Probe", "traced": true}]}]})");
};

/// Runs a test's own code as its update.
struct Scripted : Component {
    // The script must be set before the first step, since calling an empty std::function throws.
    void update() override { script(); }

    std::function<void()> script;
};

TEST_F(LifecycleTest, CallsComeInOrder) {
    EXPECT_EQ(takeRecorded(), (Lines{"wake P", "wake C", "enable P", "enable C"}));
    step();
    EXPECT_EQ(takeRecorded(),
              (Lines{"start P", "start C", "update P", "update C", "late P", "late C"}));

    parent.setActive(false);
    step();
    EXPECT_EQ(takeRecorded(), (Lines{"disable P", "disable C"}));
    EXPECT_TRUE(object("C").activeSelf());

    // P's probe is switched off while P is inactive, which records nothing. When P returns, only C
    // is enabled, and it is not started a second time.
    component<Probe>("P").setEnabled(false);
    parent.setActive(true);
    step();
    EXPECT_EQ(takeRecorded(), (Lines{"enable C", "update C", "late C"}));
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesHandles) {
    step();
    takeRecorded();
    const Handle<Probe> probe = component<Probe>("C");
    object("C").destroy();
    parent.destroy();
    parent.destroy();
    EXPECT_TRUE(probe);

    step();
    // C and P live through one more full frame. The child goes first, and the second destroy of P
    // adds nothing.
    EXPECT_EQ(takeRecorded(), (Lines{"update P", "update C", "late P", "late C", "disable C",
                                     "destroy C", "disable P", "destroy P"}));
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->record("too late"), MissingObjectError);
}

TEST_F(LifecycleTest, AnUpdateMayChangeTheSceneAndMayFail) {
    parent.setActive(false);
    int updates = 0;
    scene.createObject("Meddler").add<Scripted>().script = [&] {
        ++updates;
        object("C").setActive(false);
        // A hundred additions and removals in the middle of an update must not upset the scene's
        // walk over its components.
        for (int count = 0; count < 100; ++count) {
            scene.createObject("New").add<Probe>().destroy();
        }
        // An empty handle throws, which ends this update but neither the frame nor the updates of
        // later frames.
        Handle<SceneObject>()->destroy();
    };
    step();
    parent.setActive(true);
    object("C").setActive(true);
    takeRecorded();

    step();
    // Meddler's update comes before P's and switches C off, so C has started but is never updated.
    EXPECT_EQ(takeRecorded(), (Lines{"start P", "start C", "disable C", "update P", "late P"}));
    EXPECT_EQ(updates, 2);
    // The log holds back the second, which comes in the next frame.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Scripted on \"Meddler\": Missing object")));
}

TEST_F(LifecycleTest, SystemsRunAtTheirPlacesInTheFrame) {
    object("C").setActive(false);
    const Probe& probe = component<Probe>("P");
    // Registered in the reverse of the order they run in, so that the phase alone decides.
    scene.addStep(FramePhase::Layout, [&] { probe.record("layout"); });
    scene.addStep(FramePhase::Animation, [&] { probe.record("animation"); });
    scene.addStep(FramePhase::Physics, [&] { probe.record("physics"); });
    takeRecorded();
    step();
    EXPECT_EQ(takeRecorded(),
              (Lines{"start P", "physics", "update P", "animation", "late P", "layout"}));
}

TEST_F(LifecycleTest, TheHierarchyStaysATreeOfBoundedDepth) {
    EXPECT_THROW(parent.setParent(&object("C")), SceneError);
    EXPECT_THROW(
        for (SceneObject* last = &parent;;) { last = &scene.createObject("Deeper", last); },
        SceneError);
}

}  // namespace
}  // namespace lumenstage
