/*
 * Runs work on a real thread while the test steps the scene's frames by hand. A coroutine on the
 * probe waits for the work and then records "over", which tells the tests whether the wait has
 * ended. A gate lets a test hold the worker back for as long as it needs.
 */
#include "lumenstage/utilities/thread_tools.h"

#include <future>
#include <thread>

#include "tests/lumenstage/support/scene_test.h"

namespace lumenstage {
namespace {

Task await(Probe* probe, std::function<void()> work) {
    co_await waitFor(ThreadTools::WaitForThreadedTask(probe->scene(), std::move(work)));
    probe->record("over");
}

class ThreadToolsTest : public SceneTest {
protected:
    // The task goes on only when a frame is stepped, so blocking on the worker here would never
    // end it.
    void finish(const TaskHandle& task) {
        while (task.isRunning()) {
            std::this_thread::yield();
            step();
        }
    }

    Probe& probe = scene.createObject("Owner").add<Probe>();
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future();
};

TEST_F(ThreadToolsTest, FramesGoOnUntilTheWorkIsHandedOver) {
    int result = 0;
    const TaskHandle task = probe.startTask(await(&probe, [&] {
        opened.wait();
        result = 42;
    }));
    step(5);
    EXPECT_EQ(takeRecorded(), Lines{});
    gate.set_value();
    finish(task);
    EXPECT_EQ(result, 42);
}

TEST_F(ThreadToolsTest, AFailureIsLoggedAndEndsTheWait) {
    finish(probe.startTask(await(&probe, [] { throw std::runtime_error("broken"); })));
    EXPECT_EQ(takeErrors(), Lines{"A threaded task failed: broken"});
    EXPECT_EQ(takeRecorded(), Lines{"over"});

    finish(probe.startTask(await(&probe, [] { throw 42; })));
    EXPECT_EQ(takeErrors(),
              Lines{"A threaded task failed: an exception that is not a std::exception"});
    EXPECT_EQ(takeRecorded(), Lines{"over"});
}

TEST_F(ThreadToolsTest, StoppingTheTaskDoesNotWaitForTheWorker) {
    // The worker may outlast the test body, so it holds its own copy of the future. The gate opens
    // only after the stop and a frame: if either waited for the worker, the test would hang.
    probe.startTask(await(&probe, [opened = opened] { opened.wait(); })).stop();
    step();
    gate.set_value();
    EXPECT_EQ(takeRecorded(), Lines{});
}

}  // namespace
}  // namespace lumenstage
