/*
 * Checks the coroutine tasks and timed calls that a component starts: when they resume, how they
 * fail and what ends them. The coroutines at the top write lines into a `Probe`, and the tests
 * step frames and compare those lines with the expected ones. `takeRecorded` and `takeErrors`
 * empty what they return, so each assertion covers only what happened since the one before.
 */
#include "tests/lumenstage/support/scene_test.h"

namespace lumenstage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// `line` is taken by value because the coroutine outlives the call; a reference to the caller's
// temporary would dangle after the first wait.
Task tick(Probe* probe, std::string line, float seconds) {
    while (true) {
        probe->record(line);
        co_await waitSeconds(seconds);
    }
}

Task failWhen(const bool* condition) {
    co_await waitUntil([condition] { return *condition; });
    throw SceneError("inner failure");
}

Task outer(Probe* probe, const bool* condition) {
    probe->record("before");
    co_await failWhen(condition);
    probe->record("after");
}

// The unnamed pointer lives in the coroutine's frame, so its use count tells whether the frame was
// destroyed. Deactivating the object can't interrupt code that is running: the task goes on to its
// next wait and is never resumed from there, even though the object is active again.
Task switchSelfOff(Probe* probe, std::shared_ptr<int> /*held*/) {
    co_await nextFrame();
    probe->object().setActive(false);
    probe->object().setActive(true);
    probe->record("ran on");
    co_await nextFrame();
    probe->record("resumed");
}

class TasksTest : public SceneTest {
protected:
    Probe& probe = scene.createObject("Owner").add<Probe>();
};

TEST_F(TasksTest, WaitsCountGameTime) {
    probe.startTask(tick(&probe, "tick", 0.3F));
    step(2, 0.1);
    EXPECT_EQ(takeRecorded(), Lines{"tick"});
    step(1, 0.1);
    EXPECT_EQ(takeRecorded(), Lines{"tick"});

    scene.clock().setTimeScale(0);
    run(5);
    EXPECT_EQ(takeRecorded(), Lines{});
    scene.clock().setTimeScale(3);
    step(1, 0.1);
    EXPECT_EQ(takeRecorded(), Lines{"tick"});
    // Real time ignores the time scale: 0.2 + 0.1 + 5 + 0.1 = 5.4.
    EXPECT_NEAR(scene.clock().realTime(), 5.4, 1e-9);
}

TEST_F(TasksTest, ATaskIsNotResumedInTheFrameThatStartedIt) {
    probe.callLater("", 0, [this] { probe.startTask(tick(&probe, "by task", 0)); });
    scene.addStep(FramePhase::Pointer, [this] {
        if (scene.clock().frame() == 1) {
            probe.startTask(tick(&probe, "early", 0));
        }
    });
    step();
    // Both tasks wait zero seconds and are due again at once, so a second line from either would
    // mean it was resumed in its first frame.
    EXPECT_EQ(takeRecorded(), (Lines{"early", "by task"}));
}

TEST_F(TasksTest, AFailureEndsTheWholeTaskAndNoOther) {
    bool condition = false;
    const TaskHandle failing = probe.startTask(outer(&probe, &condition));
    const TaskHandle other = probe.startTask(tick(&probe, "other", 60));
    step(3);
    EXPECT_TRUE(failing.isRunning());
    condition = true;
    step();
    // The exception passes from the awaited task through `outer`, which never records "after", and
    // is reported once.
    EXPECT_EQ(takeErrors(), Lines{"Probe on \"Owner\": inner failure"});
    EXPECT_EQ(takeRecorded(), (Lines{"before", "other"}));
    EXPECT_FALSE(failing.isRunning());
    EXPECT_TRUE(other.isRunning());
}

TEST_F(TasksTest, TasksOutliveDisablingButNotDeactivation) {
    auto held = std::make_shared<int>();
    probe.startTask(switchSelfOff(&probe, held));
    probe.setEnabled(false);
    step(3);
    EXPECT_EQ(takeRecorded(), Lines{"ran on"});
    EXPECT_EQ(held.use_count(), 1);

    probe.object().setActive(false);
    EXPECT_FALSE(probe.startTask(tick(&probe, "never", 0)).isRunning());
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("inactive")));
}

TEST_F(TasksTest, RepeatingCallsKeepTheirBeatThroughErrorsUntilStoppedByName) {
    int calls = 0;
    probe.callRepeating("Poll", 0, 0.25F, [&] {
        if (++calls == 1) {
            throw SceneError("once");
        }
    });
    probe.callLater("Other", 11, [this] { probe.record("later"); });
    run(10);
    // Calls fall at 0, 0.25 and so on up to 10 seconds, which makes 40 intervals and 41 calls, the
    // one that threw included.
    EXPECT_EQ(calls, 41);
    EXPECT_EQ(takeErrors().size(), 1);

    probe.stopTasks("Poll");
    run(2);
    EXPECT_EQ(calls, 41);
    EXPECT_EQ(takeRecorded(), Lines{"later"});
}

}  // namespace
}  // namespace lumenstage
