#pragma once

#include <functional>
#include <map>

#include <QObject>
#include <QThreadPool>

#include "toolkit/async/future.h"

namespace toolkit {

/// Runs jobs one after the other on a thread of its own, so that the UI thread never waits for the
/// disk. Destroying it waits for the jobs that were given; their futures are then abandoned.
class Worker {
public:
    Worker();
    ~Worker();

    /// The job shares nothing with the UI thread but what it has captured by value. The future
    /// fails with what the job throws.
    Future<void> run(std::function<void()> job);

    /// Blocks until every job given so far has run.
    void finish() { thread_.waitForDone(); }

private:
    QObject uiThread_;
    quint64 lastId_ = 0;
    std::map<quint64, Promise<void>> promises_;
    QThreadPool thread_;
};

}  // namespace toolkit
