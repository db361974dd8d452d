#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include <QObject>

#include "toolkit/async/future.h"

namespace toolkit {

/// Runs jobs one after the other on a thread of its own, so that the UI thread never waits for the
/// disk. The thread lives as long as the worker, so no job waits for one to start.
///
/// Waking a sleeping thread costs its waker more than a small write to a file does, so `run` only
/// queues the job. A thread that sleeps is woken once for all the jobs that a turn of the event
/// loop has given, when the loop comes back for its next events. Destroying the worker waits for
/// the jobs that were given; their futures are then abandoned.
class Worker {
public:
    Worker();
    ~Worker();

    /// The job shares nothing with the UI thread but what it has captured by value. The future
    /// fails with what the job throws.
    Future<void> run(std::function<void()> job);

    /// Blocks until every job given so far has run.
    void finish();

private:
    struct Job {
        quint64 id = 0;
        std::function<void()> work;
    };

    void serve();
    /// Runs the job on the worker's thread, and settles its future on the UI thread.
    void perform(Job job);
    void wake();

    // The UI thread's.
    QObject uiThread_;
    quint64 lastId_ = 0;
    std::map<quint64, Promise<void>> promises_;
    bool wakeIsPosted_ = false;

    std::mutex mutex_;
    std::condition_variable jobsCame_;
    std::condition_variable allDone_;
    // Guarded by mutex_.
    std::deque<Job> jobs_;
    bool asleep_ = false;
    bool stopping_ = false;

    std::thread thread_;
};

}  // namespace toolkit
