/*
 * Small coroutines that combine or delay work without a value of its own.
 */
#include "toolkit/async/future.h"

namespace toolkit {

Future<void> nextTurn() {
    co_return;
}

Future<void> waitForAll(std::vector<Future<void>> futures) {
    // All are marked before the first wait, since a later future may fail while an earlier one is
    // still awaited, and the zone would then report it.
    for (const Future<void>& future : futures) {
        future.ignoreFailure();
    }
    std::exception_ptr firstFailure;
    for (const Future<void>& future : futures) {
        try {
            co_await future;
        } catch (...) {
            firstFailure = firstFailure ? firstFailure : std::current_exception();
        }
    }
    if (firstFailure) {
        std::rethrow_exception(firstFailure);
    }
}

Future<void> reportingFailure(Future<void> work) {
    try {
        co_await work;
    } catch (...) {
        Zone::current().report(std::current_exception());
    }
}

}  // namespace toolkit
