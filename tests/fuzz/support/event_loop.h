#pragma once

#include <thread>

#include <QCoreApplication>

#include "tests/support/async.h"

namespace fuzz {

/// Gives the process an event loop, and silences the log.
inline void startEventLoop(int& argc, char** argv) {
    static const QCoreApplication application(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

/// As `test_support::await`, without its pauses, which would be most of a run's time.
template <typename T>
T finish(const toolkit::Future<T>& future) {
    future.ignoreFailure();
    for (test_support::settle(); !future.isSettled(); test_support::settle()) {
        std::this_thread::yield();
    }
    return future.await_resume();
}

}  // namespace fuzz
