/*
 * Runs an Animator on controllers written inline as JSON and checks frame by frame what becomes of
 * them. A test hands a controller's text to animate, sets parameters, moves time on with step and
 * run, and then reads the state name, the posed components or the recorded lines. Tracer
 * behaviours and event calls write to one recording that takeRecorded reads back, so the order of
 * calls is checked as well as their number. Malformed controllers are expected to throw while
 * loading, before there is an animator to run.
 */
#include "lumenstage/scene/animation/animator.h"

#include "lumenstage/scene/animation/state_behaviour.h"
#include "lumenstage/scene/drawing/light.h"
#include "lumenstage/scene/math/rotations.h"
#include "tests/lumenstage/support/scene_test.h"

namespace lumenstage {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Keeps nothing itself: the lines go to the Recording shared through the scene, so a single list
// shows how the exits and entries of different states and layers follow each other.
struct Tracer : StateBehaviour {
    void onStateEnter(Animator& animator, const StateInfo& state, int layer) override {
        trace(animator, "enter ", state, layer);
    }
    void onStateExit(Animator& animator, const StateInfo& state, int layer) override {
        trace(animator, "exit ", state, layer);
    }
    static void trace(Animator& animator, const char* call, const StateInfo& state, int layer) {
        // The layer's index is joined straight to the name, so state C on layer 1 gives "enter
        // C1". The name becomes a std::string first because call is a bare pointer, which + could
        // not join to text otherwise.
        animator.scene().shared<Recording>().lines.push_back(call + std::string(state.name) +
                                                             std::to_string(layer));
    }
};

class AnimatorTest : public SceneTest {
protected:
    // Controllers name their behaviours by type, so Tracer has to be registered before animate
    // loads one.
    AnimatorTest() { registry.add<Tracer>("Tracer"); }

    // Takes the inside of a controller's JSON object, without the outer braces, and stores it as
    // the animator entry that the component names. The Light on the same object gives tracks a
    // second component to write to. An error in loading passes through to the caller, which the
    // test of malformed controllers relies on.
    Animator& animate(const std::string& controller) {
        return loadComponents(R"({"type": "Animator", "controller": "Machine"}, {"type": "Light"})",
                              R"("animators": {"Machine": {)" + controller + "}}")
            .get<Animator>();
    }
};

TEST_F(AnimatorTest, ATriggerWaitsForATransitionAndIsUsedUpByIt) {
    Animator& animator = animate(R"("parameters": {"Go": "trigger"},
        "states": [{"name": "A", "duration": 1, "behaviours": [{"type": "Tracer"}]},
                   {"name": "B", "behaviours": [{"type": "Tracer"}]}],
        "transitions": [{"from": "A", "to": "B", "when": "Go", "exitTime": 0.5},
                        {"from": "B", "to": "A", "when": "Go"}],
        "layers": [{"states": [{"name": "C", "behaviours": [{"type": "Tracer"}]}]}])");
    // The trigger is set long before the exit time of 0.5, so it has to stay set through frames in
    // which the transition cannot be taken yet.
    animator.setTrigger("Go");
    run(0.5);
    EXPECT_THAT(takeRecorded(), ElementsAre("enter A0", "enter C1"));
    // B also leaves on Go. A trigger that outlived the first transition would bring an "exit B0",
    // or move the state off B in the run further down.
    step();
    EXPECT_THAT(takeRecorded(), ElementsAre("exit A0", "enter B0"));

    animator.setTrigger("Go");
    animator.resetTrigger("Go");
    // Go is declared as a trigger, so setting it as a bool counts as naming no parameter: it logs
    // a warning and leaves the state alone.
    animator.setBool("Go", true);
    run(1);
    EXPECT_EQ(animator.stateName(), "B");
    EXPECT_THAT(platform.log.warnings, ElementsAre(HasSubstr("no parameter \"Go\"")));
}

TEST_F(AnimatorTest, EveryConditionMustHoldAndAnyStateDoesNotReenterItself) {
    Animator& animator = animate(R"(
        "parameters": {"On": {"type": "bool", "value": true}, "Count": "int", "Level": "float"},
        "states": [{"name": "A"}, {"name": "B", "behaviours": [{"type": "Tracer"}]}],
        "transitions": [{"to": "B", "when": ["On", {"parameter": "Count", "is": 2},
                                             {"parameter": "Level", "above": 0.1}]},
                        {"to": "A", "when": {"parameter": "Count", "below": 0}}])");
    animator.setInteger("Count", 2);
    // Level now equals its bound, and above is strict, so the third condition fails while the
    // other two hold. The comparison has to be made in float: 0.1F is slightly more than 0.1 held
    // as a double.
    animator.setFloat("Level", 0.1F);
    step(2);
    EXPECT_EQ(animator.stateName(), "A");
    animator.setFloat("Level", 0.2F);
    // The conditions stay true for three frames, and a transition without "from" applies in B too.
    // A single entry shows that B is not entered again from itself.
    step(3);
    EXPECT_THAT(takeRecorded(), ElementsAre("enter B0"));
    // With -1 the way to B is closed, as Count is no longer 2, and the way to A opens, as Count is
    // below 0.
    animator.setInteger("Count", -1);
    step();
    EXPECT_EQ(animator.stateName(), "A");
}

TEST_F(AnimatorTest, TracksGlideOrStepInGameTimeAndLetGoAtTheirEnd) {
    Animator& animator = animate(R"("states": [{"name": "A", "tracks": [
        {"property": "position", "keys": [[0, [0, 0, 0]], [1, [4, 0, 0]]]},
        {"component": "Light", "property": "intensity", "ease": "in", "keys": [[0, 0], [1, 8]]},
        {"component": "Light", "property": "enabled", "keys": [[0, false], [0.6, true]]}]}])");
    const Light& light = component<Light>();
    // At half speed the second run below is 0.5 of state time. The position is then halfway to 4,
    // at 2. The eased intensity is 0.5 * 0.5 * 8 = 2, where a straight line would give 4. A bool
    // has nothing between its keys, so enabled stays false until 0.6.
    scene.clock().setTimeScale(0.5);
    step();
    run(1);
    EXPECT_THAT(animator.transform().position(), isNear({2, 0, 0}));
    EXPECT_NEAR(light.intensity, 2, 1e-4);
    EXPECT_FALSE(light.enabled());

    // The animator's speed multiplies the clock's scale: 0.1 * 0.5 * 2 adds 0.1 and brings the
    // state from 0.5 to the key at 0.6.
    animator.speed = 2;
    run(0.1);
    EXPECT_TRUE(light.enabled());
    run(1);
    // Beyond the last key the value is that key itself, hence the exact comparison.
    EXPECT_EQ(animator.transform().position(), Vec3(4, 0, 0));
    // Once a track has ended it must stop writing, or the next frame would put the object back at
    // (4, 0, 0).
    animator.transform().setPosition(kUp);
    step();
    EXPECT_EQ(animator.transform().position(), kUp);
}

TEST_F(AnimatorTest, ABlendStartsFromThePresentValuesAndTurnsTheShortWay) {
    Animator& animator = animate(R"("states": [
        {"name": "A", "tracks": [{"property": "rotation", "value": [0, -20, 0]}]},
        {"name": "B", "tracks": [{"property": "rotation", "value": [0, 40, 0]}]}],
        "transitions": [{"from": "A", "to": "B", "blend": 1}])");
    // This frame poses A at -20 degrees, which gives the blend a present value to start from.
    step();
    // Halfway through the blend, -20 + 0.5 * 60 = 10. Blending the plain angles 340 and 40 would
    // give 190, the long way round.
    run(0.5);
    EXPECT_THAT(eulerAnglesOf(animator.transform().rotation()), isNear({0, 10, 0}, 0.01F));
    run(0.6);
    EXPECT_THAT(eulerAnglesOf(animator.transform().rotation()), isNear({0, 40, 0}, 0.01F));
}

TEST_F(AnimatorTest, EventsRunOnceAPassInOrderEvenWhenOneFails) {
    animate(R"("states": [{"name": "A", "duration": 0.4, "loop": true, "events": [
        {"time": 0.3, "calls": [@late]}, {"time": 0, "calls": [@first]},
        {"time": 0.2, "calls": [{"target": "<probe>", "component": "Probe",
                                 "operation": "Fail"}]}]}])");
    // The events are listed out of order and have to run by time. These frames stop short of 0.3,
    // so "late" is still to come.
    step(3, 0.1);
    EXPECT_THAT(takeRecorded(), ElementsAre("first"));
    // One long frame crosses both 0.3 and the loop point at 0.4: "late" belongs to the end of the
    // first pass and "first" to the start of the second. The failing call at 0.2 comes before both
    // and must not hold them up, and it is reported once.
    step(1, 0.25);
    EXPECT_THAT(takeRecorded(), ElementsAre("late", "first"));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("The probe failed")));
}

TEST_F(AnimatorTest, DisablingPausesAndDeactivatingStartsOver) {
    Animator& animator = animate(R"("parameters": {"On": "bool"},
        "states": [{"name": "A"}, {"name": "B", "tracks": [
            {"property": "active", "keys": [[0, true], [0.1, false]]}]}],
        "transitions": [{"from": "A", "to": "B", "when": "On"}])");
    animator.setBool("On", true);
    step();
    animator.setEnabled(false);
    // Were this second counted, B's track would be past its key at 0.1 and would switch the object
    // off as soon as the animator is enabled again.
    run(1);
    animator.setEnabled(true);
    step(4);
    EXPECT_EQ(animator.stateName(), "B");
    step();
    EXPECT_FALSE(animator.object().activeSelf());

    animator.object().setActive(true);
    // Staying in A for two frames means that On is false again too, since the transition has no
    // exit time to wait for.
    step(2);
    EXPECT_EQ(animator.stateName(), "A");
}

TEST_F(AnimatorTest, WhatAStateSwitchesOnIsPosedInTheSameFrame) {
    load(R"({"components": [{"type": "Animator", "controller": {"states": [{"name": "A",
            "tracks": [{"target": "Panel", "property": "active", "value": true}]}]}}],
        "children": [{"name": "Panel", "active": false, "components": [
            {"type": "Animator", "controller": {"states": [{"name": "A",
                "tracks": [{"property": "scale", "keys": [[0, [0, 0, 0]], [1, [1, 1, 1]]]}]}]}}]}]})");
    // One frame has to do both: the outer animator switches Panel on, and Panel's own animator
    // then poses it at its first key. Otherwise Panel would show at full scale for a frame.
    step();
    EXPECT_EQ(object("Panel").transform().localScale(), Vec3(0));
}

TEST_F(AnimatorTest, AMalformedControllerIsRefusedWithItsPlace) {
    // Each pair holds a controller and a part of the message it must cause. A looping state needs
    // a duration to wrap at, SetActive is an operation and not a field that a track can set, and
    // keys/1 is the key whose time 0 goes back behind the 1 before it.
    const std::pair<std::string, std::string> cases[] = {
        {R"("states": [])", "states: expected at least one state"},
        {R"("states": [{"name": "A"}, {"name": "A"}])", "several states are named"},
        {R"("states": [{"name": "A", "loop": true}])", "needs a duration"},
        {R"("states": [{"name": "A", "track": []}])", "track: there is no such field"},
        {R"("states": [{"name": "A", "behaviours": [{"type": "Light"}]}])", "not a StateBehaviour"},
        {R"("states": [{"name": "A", "tracks": [{"property": "SetActive", "value": true}]}])",
         "property: the target has no field"},
        {R"("states": [{"name": "A", "tracks": [{"property": "active", "keys": []}]}])",
         "at least one key"},
        {R"("states": [{"name": "A", "tracks": [{"property": "active",
            "keys": [[1, true], [0, false]]}]}])",
         "keys/1: the keys are not in order"},
        {R"("states": [{"name": "A", "duration": 1, "events": [{"time": 2, "calls": []}]}])",
         "ends before"},
        {R"("states": [{"name": "A"}], "transitions": [{"to": "B"}])", "no state \"B\""},
        {R"("states": [{"name": "A"}], "transitions": [{"to": "A", "when": "X"}])",
         "no parameter \"X\""},
    };
    for (const auto& [controller, problem] : cases) {
        EXPECT_THAT(
            [&] { animate(controller); },
            ThrowsMessage<BundleError>(AllOf(HasSubstr("animators/Machine/"), HasSubstr(problem))));
    }
}

}  // namespace
}  // namespace lumenstage
