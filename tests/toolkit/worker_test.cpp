/*
 * Checks that a worker runs jobs in the order given, hands a job's exception to whoever awaits it,
 * and completes its jobs on `finish` or destruction.
 */
#include "toolkit/io/worker.h"

#include <atomic>
#include <numeric>

#include <gtest/gtest.h>

#include "tests/support/async.h"
#include "toolkit/error.h"

namespace toolkit {
namespace {

using test_support::await;

TEST(Worker, RunsJobsInTheOrderGivenWhetherItsThreadSleepsOrNot) {
    const test_support::TestZone zone;
    Worker worker;
    // The jobs write this without a lock, so the test reads it only after awaiting all of them.
    std::vector<int> ran;
    std::vector<Future<void>> done;
    for (int job = 0; job < 60; ++job) {
        done.push_back(worker.run([&ran, job] { ran.push_back(job); }));
        // Now and then the thread runs out of jobs and goes to sleep.
        if (job % 7 == 0) {
            await(done.back());
        }
    }
    EXPECT_THROW(await(worker.run([] { throw IoError("disk full"); })), IoError);
    for (const Future<void>& each : done) {
        await(each);
    }
    std::vector<int> expected(60);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(ran, expected);
}

TEST(Worker, FinishingOrEndingRunsWhatWasGivenWithoutTheEventLoop) {
    const test_support::TestZone zone;
    std::atomic<int> ran = 0;
    {
        Worker worker;
        worker.finish();
        // This job comes after a `finish`, so finishing must leave the worker open to more.
        const Future<void> first = worker.run([&ran] { ++ran; });
        worker.finish();
        EXPECT_EQ(ran, 1);
        const Future<void> second = worker.run([&ran] { ++ran; });
    }
    // No `finish` follows the second job, so a count of 2 rests on the destructor.
    EXPECT_EQ(ran, 2);
}

}  // namespace
}  // namespace toolkit
