/*
 * Checks the components that run stored actions by index, by path, in order or by method name.
 * Each scene is built from JSON whose `@` marks record a name when they run, and the tests compare
 * these records and the logged errors. Calls made directly throw to the test, while those sent as
 * scene messages leave their errors in the log.
 */
#include "lumenstage/components/actions/action_dictionary.h"
#include "lumenstage/components/actions/reflect_caller.h"
#include "tests/lumenstage/support/scene_test.h"

namespace lumenstage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ActionsTest : public SceneTest {
protected:
    // The switch is static and outlives the scene, so a test that turns it off would silence those
    // after it.
    ~ActionsTest() override { NCEvent::ActionsAllowed = true; }
};

TEST_F(ActionsTest, ListNodesRunOnEveryCallEvenWhenActionsAreSilenced) {
    auto& list = loadComponents(R"({"type": "ActionList", "actions": [
        {"NodeName": "One", "Action": [@one], "References": ["Intro"]}, {"Action": [@two]}]})")
                     .get<ActionList>();
    NCEvent::ActionsAllowed = false;
    list.CallActionByIndex(1);
    list.CallActionByIndex(1);
    EXPECT_THROW(list.CallActionByIndex(2), OutOfRangeError);
    EXPECT_THROW(list.CallActionByIndex(-1), OutOfRangeError);
    EXPECT_THAT(takeRecorded(), ElementsAre("two", "two"));

    list.AddReferenceByIndex(0, "Outro");
    EXPECT_THAT(list.actions[0].References, ElementsAre("Intro", "Outro"));
}

// In "A/Go/Extra" the third part is ignored and the first of two nodes named Go runs. "A/" looks
// for an empty name and finds the node without one. "A/Late" fails because Late is in a second
// group named A, which is not searched. Names are matched by case.
TEST_F(ActionsTest, APathFindsTheFirstNodeOfTheFirstGroup) {
    auto& dictionary = loadComponents(R"({"type": "NCActionDictionary", "groups": [
        {"GroupName": "A", "Nodes": [{"NodeName": "Go", "Action": [@first]},
            {"NodeName": "Go", "Action": [@second]}, {"Action": [@nameless]}]},
        {"GroupName": "A", "Nodes": [{"NodeName": "Late", "Action": [@late]}]},
        {"GroupName": "Empty"}]})")
                           .get<NCActionDictionary>();
    const std::tuple<std::string, Lines, Lines> cases[] = {
        {"A/Go/Extra", {"first"}, {}},
        {"A/", {"nameless"}, {}},
        {"A//Go", {"nameless"}, {}},
        {"a/Go", {}, {"Bad path: group not found."}},
        {"", {}, {"Bad path: group not found."}},
        {"A/Late", {}, {"Bad path: node not found"}},
        {"Empty", {}, {"Bad path: node not found"}},
    };
    for (const auto& [path, calls, errors] : cases) {
        scene.sendMessage("Subject", "CallActionByPath", path);
        EXPECT_EQ(takeRecorded(), calls) << path;
        EXPECT_EQ(takeErrors(), errors) << path;
        // Neighbouring rows expect the same error, and a line repeated too soon is held back.
        passQuietTime();
    }
    // Without a slash there is no node name to compare, which throws here as A has nodes. `Empty`
    // has none and ends as not found above.
    EXPECT_THROW(dictionary.CallActionByPath("A"), OutOfRangeError);

    dictionary.AddReferenceByPath("A/Go", "Intro");
    EXPECT_THAT(dictionary.groups[0].Nodes[0].References, ElementsAre("Intro"));
}

TEST_F(ActionsTest, OrderedEventsSurviveEditsByTheirListeners) {
    auto& caller = loadComponents(R"({"type": "OrderedEventCaller", "Events": [[@a], [@b]]})")
                       .get<OrderedEventCaller>();
    caller.CallInReverse();
    EXPECT_THAT(takeRecorded(), ElementsAre("b", "a"));

    // The listener appends a copy of the first event while the list is being walked. The walk must
    // see the new length and reach it, hence a, b, a.
    caller.Events[1].OnComplete.addListener(
        caller, [&] { caller.Events.push_back(NCEvent(caller.Events[0])); });
    caller.CallInOrder();
    EXPECT_THAT(takeRecorded(), ElementsAre("a", "b", "a"));

    // Going backwards, event 2 runs first, records "a" and empties the list. Index 1 is then out
    // of range and throws.
    caller.Events[2].OnComplete.addListener(caller, [&] { caller.Events.clear(); });
    EXPECT_THROW(caller.CallInReverse(), OutOfRangeError);
    EXPECT_THAT(takeRecorded(), ElementsAre("a"));
}

TEST_F(ActionsTest, ReflectCallerReachesRegisteredOperationsOnly) {
    auto& caller = loadComponents(R"({"type": "OrderedEventCaller", "Events": [[@called]]},
        {"type": "ReflectCaller", "stageObjToCall": ".", "MethodToCall": "CallInOrder"})")
                       .get<ReflectCaller>();
    caller.CallMethodToCall();
    EXPECT_THAT(takeRecorded(), ElementsAre("called"));

    for (const char* name : {"", "destroy", "SetActive"}) {
        caller.MethodToCall = name;
        EXPECT_THROW(caller.CallMethodToCall(), MissingObjectError) << name;
    }
    // The caller now calls itself, which must end in an error and not exhaust the stack.
    caller.MethodToCall = "CallMethodToCall";
    scene.sendMessage("Subject", "CallMethodToCall");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("nested too deeply")));
}

}  // namespace
}  // namespace lumenstage
