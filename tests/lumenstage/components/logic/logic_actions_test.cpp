/*
 * Checks the components that decide when wired actions run: on life-cycle steps, by platform, once
 * per installation, at intervals, behind a gate or after converting a value. The scenes record
 * each action that runs, and the tests compare the record after moving time on by exact amounts.
 */
#include "lumenstage/components/logic/converter_action.h"
#include "lumenstage/components/logic/gate_action.h"
#include "lumenstage/components/logic/timed_actions.h"
#include "tests/lumenstage/support/scene_test.h"

namespace lumenstage {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using LogicActionsTest = SceneTest;

// The awake action is listed last but records first, so awakening is finished for the whole object
// before the first component is enabled. Actions whose flag is left out stay silent.
TEST_F(LogicActionsTest, LifeCycleActionsFollowTheirObject) {
    SceneObject& subject = loadComponents(R"(
        {"type": "EnableAction", "callOnEnable": true, "enableAction": [@on],
         "disableAction": [@never]},
        {"type": "EnableAction", "callOnDisable": true, "enableAction": [@never],
         "disableAction": [@off]},
        {"type": "StagebehaviorAction", "UpdateEvent": [@never]},
        {"type": "StagebehaviorAction", "CallUpdateEvent": true, "StartEvent": [@start],
         "UpdateEvent": [@update], "OnEnableEvent": [@enable], "OnDisableEvent": [@disable]},
        {"type": "AwakeAction", "awakeEvent": [@wake]})");
    step();
    EXPECT_THAT(takeRecorded(), ElementsAre("wake", "on", "enable", "start", "update"));
    subject.setActive(false);
    // Switching on again repeats the enabling but neither "wake" nor "start".
    subject.setActive(true);
    step();
    EXPECT_THAT(takeRecorded(), ElementsAre("off", "disable", "on", "enable", "update"));
}

TEST_F(LogicActionsTest, DeviceDependentActionFollowsTheHostsPlatform) {
    loadComponents(R"({"type": "DeviceDependentAction", "AlwaysCalled": [@always],
        "AndroidEvent": [@android], "iOSEvent": [@ios], "WindowsEvent": [@windows]})");
    scene.sendMessage("Subject", "Complete");
    // The system is read at each call and not at loading, so the same component now takes the
    // other branch.
    platform.application.given.system = OperatingSystem::Ios;
    scene.sendMessage("Subject", "Complete");
    EXPECT_THAT(takeRecorded(), ElementsAre("always", "android", "always", "ios"));
}

TEST_F(LogicActionsTest, TheFirstTimeComesAfterHalfASecondAndOnlyOnce) {
    const std::string action =
        R"({"type": "FirstTimeAction", "firstTime": [@first], "secondTime": [@second]})";
    loadComponents(action);
    // At exactly half a second nothing has run or been stored. The mark is written together with
    // the first action in the next frame.
    run(0.5);
    EXPECT_THAT(takeRecorded(), IsEmpty());
    EXPECT_THAT(platform.storage.texts, IsEmpty());
    step();
    EXPECT_THAT(takeRecorded(), ElementsAre("first"));
    EXPECT_EQ(platform.storage.text("HasRunExperience"), "true");

    // The storage still holds the mark, so this load takes the second action, and without the wait
    // of half a second.
    loadComponents(action);
    step();
    EXPECT_THAT(takeRecorded(), ElementsAre("second"));
}

TEST_F(LogicActionsTest, RepeatingActionFinishesAWaitBeforeTakingANewDelay) {
    auto& action =
        loadComponents(R"({"type": "RepeatingAction", "evnt": [@x], "secondsBetweenExecute": 2})")
            .get<RepeatingAction>();
    EXPECT_THAT(takeRecorded(), SizeIs(1));
    std::vector<int> completedAt;
    for (int second = 1; second <= 14; ++second) {
        run(1);
        if (second == 3) {
            // The wait that began at 2 still ends at 4. Only then does the new delay count, giving
            // 9 and 14.
            action.ChangeDelay(5);
        }
        // Adds the second once for each recorded line, so two runs within one second would show as
        // a repeated number.
        completedAt.insert(completedAt.end(), takeRecorded().size(), second);
    }
    EXPECT_THAT(completedAt, ElementsAre(2, 4, 9, 14));

    action.setEnabled(false);
    // Enabling again runs the action at once and starts a second repetition beside the first,
    // which disabling the component did not stop. Within five seconds that makes one run now and
    // one from each repetition. Switching the object off ends both.
    action.setEnabled(true);
    run(5);
    EXPECT_THAT(takeRecorded(), SizeIs(3));
    action.object().setActive(false);
    run(5);
    EXPECT_THAT(takeRecorded(), IsEmpty());
}

TEST_F(LogicActionsTest, AGateCompletesOnEveryCheckThatFindsAllSatisfied) {
    auto& gate = loadComponents(R"({"type": "GateAction", "Action": [@open],
        "requirements": [{"name": "a"}, {"name": "b"}, {"name": "b"}]})")
                     .get<GateAction>();
    gate.SetRequirement(0);
    // Names are compared with their case, so this satisfies nothing; otherwise the gate would open
    // here.
    gate.SetRequirement("B");
    EXPECT_THAT(takeRecorded(), IsEmpty());
    // One name satisfies both requirements called "b", which opens the gate. The unknown name
    // below changes nothing but still causes a check, hence the second completion.
    scene.sendMessage("Subject", "SetRequirement", "b");
    gate.SetRequirement("nobody");
    EXPECT_THAT(takeRecorded(), SizeIs(2));

    gate.ResetRequirement("a");
    gate.ResetRequirement(2);
    gate.SetRequirement(2);
    gate.ResetAllRequirements();
    gate.SetRequirement("a");
    EXPECT_THAT(takeRecorded(), IsEmpty());
    // The three requirements have indexes 0 to 2, so 3 is the first one outside.
    EXPECT_THROW(gate.SetRequirement(3), OutOfRangeError);

    // A gate without requirements counts as satisfied.
    gate.requirements.clear();
    gate.CheckRequirements();
    EXPECT_THAT(takeRecorded(), SizeIs(1));
}

TEST_F(LogicActionsTest, ConverterActionPicksItsConversionByTheWiredValue) {
    // The same operation accepts numbers and truth values. Halves go to the even neighbour, so 2.5
    // gives 2 and 3.5 gives 4, and a number too large for an int becomes the largest one. Any
    // number but zero is true.
    const std::array<std::string, 3> cases[] = {
        {"outputString", "-12", "-12"},   {"outputString", "0.1", "0.1"},
        {"outputString", "true", "True"}, {"outputString", "false", "False"},
        {"outputFloat", "3", "3"},        {"outputFloat", "true", "1"},
        {"outputInt", "2.5", "2"},        {"outputInt", "3.5", "4"},
        {"outputInt", "-2.5", "-2"},      {"outputInt", "1e20", "2147483647"},
        {"outputInt", "false", "0"},      {"outputBool", "-1", "true"},
        {"outputBool", "0", "false"},
    };
    for (const auto& [operation, input, output] : cases) {
        // The awake action calls the converter during loading, so the result is recorded without a
        // step.
        loadComponents(R"({"type": "ConverterAction", "intEvent": [@], "floatEvent": [@],
            "boolEvent": [@], "stringEvent": [@]}, {"type": "AwakeAction", "awakeEvent": [
            {"component": "ConverterAction", "operation": ")" +
                       operation + R"(", "argument": )" + input + "}]}");
        EXPECT_THAT(takeRecorded(), ElementsAre(output)) << operation << ' ' << input;
    }
    auto& unwired = loadComponents(R"({"type": "ConverterAction"})").get<ConverterAction>();
    // A conversion whose event is not wired throws instead of dropping the value.
    EXPECT_THROW(unwired.outputBool(1), MissingObjectError);
}

}  // namespace
}  // namespace lumenstage
