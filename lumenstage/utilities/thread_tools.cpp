#include "lumenstage/utilities/thread_tools.h"

#include <atomic>
#include <list>
#include <optional>
#include <string>
#include <thread>

namespace lumenstage::ThreadTools {

struct WaitForThreadedTask::Work {
    /// Clearing it hands the failure, and all else that the worker wrote, to the main thread.
    std::atomic<bool> isRunning = true;
    std::optional<std::string> failure;
    /// Of the main thread: the failure has been logged.
    bool logged = false;
};

/// Owned by the scene, so that no worker outlives the runtime and no frame waits for one.
struct WaitForThreadedTask::Workers {
    std::list<std::pair<std::shared_ptr<Work>, std::jthread>> started;
};

WaitForThreadedTask::WaitForThreadedTask(Scene& scene, std::function<void()> task,
                                         ThreadPriority /*priority*/)
    : log_(scene.log()), work_(std::make_shared<Work>()) {
    auto& started = scene.shared<Workers>().started;
    started.remove_if([](const auto& worker) { return !worker.first->isRunning; });
    started.emplace_back(work_, [work = work_, task = std::move(task)] {
        try {
            task();
        } catch (const std::exception& error) {
            work->failure = error.what();
        } catch (...) {
            // Anything else let out of the thread would end the process.
            work->failure = "an exception that is not a std::exception";
        }
        work->isRunning = false;
    });
}

bool WaitForThreadedTask::keepWaiting() const {
    if (work_->isRunning) {
        return true;
    }
    if (work_->failure && !std::exchange(work_->logged, true)) {
        log_.error("A threaded task failed: " + *work_->failure);
    }
    return false;
}

std::string WaitForThreadedTask::failure() const {
    return work_->isRunning ? std::string() : work_->failure.value_or("");
}

}  // namespace lumenstage::ThreadTools
