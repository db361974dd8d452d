/*
 * Tests behaviours attached to animator states, which call actions or set parameters when a state
 * is entered or left. The fixture builds an animator with two states and puts the behaviours under
 * test on the first, "In"; one step enters it, and next() then alternates between leaving and
 * entering it. Effects are read from recorded actions, logged errors and the animator's
 * parameters.
 */
#include <set>

#include "lumenstage/components/states/parameter_setters.h"
#include "tests/lumenstage/support/scene_test.h"

namespace lumenstage {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class StateBehavioursTest : public SceneTest {
protected:
    /// The behaviours sit on a state that is entered at once and that `Next` leaves and enters.
    Animator& animate(const std::string& behaviours, const std::string& otherComponents = "") {
        // Both arguments are pasted into the JSON as they are, so otherComponents must begin with
        // a comma when it is not empty.
        Animator& animator = loadComponents(R"({"type": "Animator", "controller": {
            "parameters": {"Next": "trigger", "On": "bool", "Count": "int", "Level": "float"},
            "states": [{"name": "In", "behaviours": [)" +
                                            behaviours + R"(]}, {"name": "Out"}],
            "transitions": [{"to": "In", "when": "Next"}, {"to": "Out", "when": "Next"}]}})" +
                                            otherComponents)
                                 .get<Animator>();
        // Enters "In" before the caller gets the animator, so the effects of entry can be checked
        // straight away.
        step();
        return animator;
    }

    void next(Animator& animator) {
        animator.setTrigger("Next");
        step();
    }
};

TEST_F(StateBehavioursTest, BankCallersCompleteOnEnterAndExitAndStopAtABadIndex) {
    Animator& animator = animate(R"(
        {"type": "ActionBankCallerFixed",
         "OnExit": {"shouldCallAction": true, "actionIndices": [0, 5, 1]}},
        {"type": "ActionBankCaller", "OnEnter": {"shouldCallAction": true, "actionIndex": 1},
         "OnExit": {"shouldCallAction": true, "actionIndex": 2}})",
                                 R"(, {"type": "ActionBank", "actions": [[@a],
        {"OnlyCompleteOnce": true, "OnComplete": [@once]}, [@c]]})");
    EXPECT_THAT(takeRecorded(), ElementsAre("once"));
    // Leaving runs the fixed caller, which calls action 0 and then stops at index 5, and then the
    // second caller, which calls action 2. The other next() enters again, but action 1 completes
    // once and adds nothing.
    next(animator);
    next(animator);
    EXPECT_THAT(takeRecorded(), ElementsAre("a", "c"));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Index 5 is out of range")));
}

TEST_F(StateBehavioursTest, ListAndDictionaryCallersRunInOrderAndPassABadPath) {
    // Index 1 picks the second ActionList on the object; the first one has no actions. Unlike the
    // bank caller, which stops at a bad index, the dictionary caller logs the bad path and carries
    // on, so "n" is recorded twice.
    animate(R"({"type": "ActionListCaller", "actionList": {"object": ".", "index": 1},
                "OnEnter": {"ShouldCallAction": true, "ActionIndices": [1, 0]}},
               {"type": "ActionDictionaryCaller",
                "OnEnter": {"ShouldCallAction": true, "ActionPaths": ["G/N", "X/N", "G/N"]}})",
            R"(, {"type": "ActionList"},
               {"type": "ActionList", "actions": [{"Action": [@a]}, {"Action": [@b]}]},
               {"type": "NCActionDictionary", "groups": [
                   {"GroupName": "G", "Nodes": [{"NodeName": "N", "Action": [@n]}]}]})");
    EXPECT_THAT(takeRecorded(), ElementsAre("b", "a", "n", "n"));
    EXPECT_THAT(takeErrors(), ElementsAre("Bad path: group not found."));
}

TEST_F(StateBehavioursTest, AMissingContainerMattersOnlyWhenACallIsDue) {
    // There is no ActionBank here. Entry calls nothing and so raises no error; the exit does need
    // the bank and reports it missing.
    Animator& animator =
        animate(R"({"type": "ActionBankCaller", "OnExit": {"shouldCallAction": true}})");
    EXPECT_EQ(takeErrors(), Lines{});
    next(animator);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Missing object")));
}

TEST_F(StateBehavioursTest, TriggerSetterSetsEachTypeOfParameter) {
    // Each argument starts with the type's value and may carry further fields after it, which end
    // up inside the same JSON object.
    const auto setter = [](const std::string& onEntry, const std::string& onExit) {
        return R"({"type": "TriggerSetter", "OnEntryCall": {"type": )" + onEntry +
               R"(}, "OnExitCall": {"type": )" + onExit + "}}";
    };
    Animator& animator =
        animate(setter(R"("Int", "valueName": "Count", "numberValue": -2.9)",
                       R"("Int", "valueName": "Count", "numberValue": 1e30)") +
                "," +
                setter(R"("Bool", "valueName": "On", "boolValue": true)",
                       R"("Float", "valueName": "Level", "numberValue": 0.5)") +
                "," + setter(R"("Trigger", "valueName": "Next")", "9") + "," +
                setter(R"("UnTrigger", "valueName": "Next")", R"("Trigger", "valueName": "Next")"));
    // The third setter raises "Next" on entry and the fourth clears it again in the same entry,
    // otherwise the animator would be on its way out. The count of -2.9 is cut towards zero to -2.
    EXPECT_EQ(animator.stateName(), "In");
    EXPECT_EQ(animator.getInteger("Count"), -2);
    EXPECT_TRUE(animator.getBool("On"));

    next(animator);
    // 1e30 does not fit an int and is held at the largest one. The unknown type 9 logs a line and
    // does not keep the setter after it from running.
    EXPECT_EQ(animator.getInteger("Count"), std::numeric_limits<int>::max());
    EXPECT_EQ(animator.getFloat("Level"), 0.5F);
    EXPECT_THAT(platform.log.infos,
                Contains("What in god's name have you done? I hope you're happy."));
    // On exit the last setter raised "Next", so this frame returns to "In" without another call to
    // next().
    step();
    EXPECT_EQ(animator.stateName(), "In");
}

TEST_F(StateBehavioursTest, StateRandomizerDrawsBelowItsMaximum) {
    // A fixed seed keeps the draws the same from run to run, so a value cannot be missing by
    // chance.
    scene.random() = Random(1);
    Animator& animator =
        animate(R"({"type": "StateRandomizer", "ParamName": "Count", "MaxValue": 3})");
    std::set<int> drawn;
    for (int round = 0; round < 60; ++round) {
        next(animator);
        drawn.insert(animator.getInteger("Count"));
    }
    EXPECT_THAT(drawn, ElementsAre(0, 1, 2));
}

TEST_F(StateBehavioursTest, ParameterCallerAppliesOneCallOrAll) {
    const Animator& animator = animate("", R"(, {"type": "AnimExitTimeSetter"},
        {"type": "AnimatorParameterCaller", "calls": [
          {"animator": ".", "ParameterName": "On", "ParameterType": "BooleanToggle"},
          {"animator": ".", "ParameterName": "Count", "ParameterType": "Integer", "IntValue": 4},
          {"animator": ".", "ParameterName": "Level", "ParameterType": "Float", "FloatValue": 2},
          {"ParameterType": 7}, {"animator": ".", "ParameterName": "On", "BoolValue": true}]})");
    const auto& caller = component<AnimatorParameterCaller>();
    // The call with type 7 names no animator, and it must not throw. The last call gives no type
    // and sets "On" to true, which is why the toggles below yield false first and then true.
    caller.CallAllParameterChanges();
    EXPECT_EQ(animator.getInteger("Count"), 4);
    EXPECT_EQ(animator.getFloat("Level"), 2);
    for (const bool expected : {false, true}) {
        caller.CallParameterChange(0);
        EXPECT_EQ(animator.getBool("On"), expected);
    }
    // There are five calls, so 4 is the last valid index.
    EXPECT_THROW(caller.CallParameterChange(5), OutOfRangeError);
}

}  // namespace
}  // namespace lumenstage
