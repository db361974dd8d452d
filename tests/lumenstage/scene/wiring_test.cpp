/*
 * Checks events whose listeners are wired up in JSON or added in code, and messages sent to
 * objects by name. Invoking an event runs its listeners in order; they may call operations, set
 * fields, fail, edit the listener list or set off the same event again. The tests read the outcome
 * from the fields that were set, the lines a `Probe` recorded and the errors reported.
 */
#include "lumenstage/scene/drawing/light.h"
#include "tests/lumenstage/support/scene_test.h"

namespace lumenstage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Toggled : Component {
    // The name given here is the key under which the JSON supplies the listeners.
    static void describe(ComponentType<Toggled>& type) { type.field("event", &Toggled::event); }
    // Enabling raises the event, so a listener that switches the object off and on comes back here
    // while the first call is still running.
    void onEnable() override { event.invoke(); }

    Event<> event;
};

using WiringTest = SceneTest;

TEST_F(WiringTest, ListenersCallOperationsAndSetFields) {
    // An `index` of 1 picks the second Light, and leaving it out picks the first. The last
    // listener names no component and acts on the object's own transform.
    SceneObject& subject = loadComponents(R"({"type": "Light"}, {"type": "Light"},
        {"type": "Probe", "event": [
            {"component": "Probe", "operation": "Record", "argument": 3},
            {"component": "Probe", "operation": "Record", "argument": 2.5},
            {"component": "Probe", "operation": "Record", "argument": true},
            {"component": "Light", "index": 1, "operation": "intensity", "argument": 4},
            {"component": "Light", "index": 1, "operation": "kind", "argument": "Spot"},
            {"component": "Light", "operation": "enabled", "argument": false},
            {"operation": "position", "argument": [1, 2, 3]}]})");
    subject.get<Probe>().event.invoke();

    const std::vector<Light*> lights = subject.findAll<Light>();
    EXPECT_EQ(takeRecorded(), (Lines{"3", "2.5", "true"}));
    EXPECT_FALSE(lights[0]->enabled());
    EXPECT_EQ(lights[0]->intensity, 1);
    EXPECT_EQ(lights[1]->intensity, 4);
    EXPECT_EQ(lights[1]->kind, Light::Kind::Spot);
    EXPECT_EQ(subject.transform().position(), Vec3(1, 2, 3));
}

TEST_F(WiringTest, AnErrorSkipsTheRestAndADestroyedTargetIsPassedOver) {
    load(R"({"name": "Source", "children": [{"name": "Fuse", "components": [{"type": "Probe"}]}],
        "components": [{"type": "Probe",
            "event": [@first, {"target": "Fuse", "component": "Probe", "operation": "Fail"}, @last]}]})");
    scene.sendMessage("Source", "Raise");
    EXPECT_EQ(takeRecorded(), Lines{"first"});
    EXPECT_EQ(takeErrors(), Lines{"Probe on \"Source\": The probe failed"});

    object("Fuse").destroy();
    // The step lets the destruction take effect before the event is raised again.
    step();
    scene.sendMessage("Source", "Raise");
    EXPECT_EQ(takeRecorded(), (Lines{"first", "last"}));
}

TEST_F(WiringTest, ADispatchSurvivesEditsToItsListeners) {
    auto& probe = scene.createObject("Owner").add<Probe>();
    ListenerId id{};
    id = probe.event.addListener(probe, [&] {
        // The listener removes itself and still uses its captures afterwards, so the dispatch must
        // keep the callable alive until it returns. The listener added here waits for the next
        // `invoke`; otherwise "new" would be recorded twice.
        probe.event.removeListener(id);
        probe.event.addListener(probe, [&] { probe.record("new"); });
        probe.record("old");
    });
    probe.event.invoke();
    probe.event.invoke();
    EXPECT_EQ(takeRecorded(), (Lines{"old", "new"}));
}

TEST_F(WiringTest, ALoopThatBranchesThroughLifeCycleCallsEnds) {
    registry.add<Toggled>("Toggled");
    const std::string again = R"({"operation": "SetActive", "argument": false},
                                 {"operation": "SetActive", "argument": true})";
    // The off-and-on pair appears twice, so each invocation can start two more. A limit on depth
    // alone would still allow 2^20, about a million, at twenty levels; the test finishes promptly
    // only if the error also cuts the remaining branches short.
    loadComponents(R"({"type": "Toggled", "event": [)" + again + "," + again + "]}");
    EXPECT_THAT(takeErrors(), testing::Contains(HasSubstr("nested too deeply")));
}

TEST_F(WiringTest, HostMessagesReachOperationsOnly) {
    loadComponents(R"({"type": "Probe"}, {"type": "AssetBundleSpawner"})");
    scene.sendMessage("Subject", "Record", "hello");
    scene.sendMessage("Subject", "AssetBundleURL", "https://elsewhere.example");
    scene.sendMessage("Nobody", "Record", "lost");
    EXPECT_EQ(takeRecorded(), Lines{"hello"});
    // A name that isn't an operation is answered just like an object that doesn't exist, so a
    // message can't set a field as a wired listener can.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("no receiver"), HasSubstr("no receiver")));
}

}  // namespace
}  // namespace lumenstage
