#pragma once

#include <functional>
#include <memory>
#include <string>

#include "lumenstage/scene/scene.h"

namespace lumenstage::ThreadTools {

enum class ThreadPriority { Low, Normal, High };

/// Runs work on a new thread, for a task to `co_await waitFor(...)`.
///
/// The work must not touch the scene, and must share ownership of all that it reads and writes: it
/// runs on when the waiting task is stopped, and only the scene's end waits for it. What it wrote
/// may be read once the wait is over. A failure of the work is logged and ends the wait.
class WaitForThreadedTask {
public:
    /// Every priority runs as the normal one.
    WaitForThreadedTask(Scene& scene, std::function<void()> task,
                        ThreadPriority priority = ThreadPriority::Normal);

    bool keepWaiting() const;
    /// Why the work failed, once the wait is over; empty if it did not.
    std::string failure() const;

private:
    struct Work;
    struct Workers;

    Log& log_;
    std::shared_ptr<Work> work_;
};

}  // namespace lumenstage::ThreadTools
