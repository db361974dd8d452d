/*
 * Breaks the box's storage in two ways and compares the result with a plain model of what it
 * should hold. Injected errors strike chosen file operations in this process, while a forked
 * writer is killed at random moments. The model takes in the writes that completed, and the box
 * must agree with it after being reopened from the file. The kill test shares its counters with
 * the writer through mapped memory, because the writer gets no chance to report at its end.
 */
#include <atomic>
#include <csignal>
#include <random>
#include <thread>

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QSet>

#include "tests/puzzlehall/data/local/box_fixture.h"

namespace puzzlehall {
namespace {

/// What a box should hold.
struct Model {
    void apply(const std::vector<BoxChange>& changes) {
        for (const auto& [key, record] : changes) {
            // Erasing first lets a put replace an older value, as emplace leaves an existing key
            // alone. Changes apply in order, so the last one for a key wins.
            entries.erase(key);
            if (record) {
                entries.emplace(key, record->value);
            }
        }
    }

    // Lists the values in key order, the order in which the box is expected to give them.
    ValueList values() const {
        ValueList values;
        for (const auto& [key, value] : entries) {
            values.append(value);
        }
        return values;
    }

    std::map<BoxKey, Value> entries;
};

BoxChange put(const QString& key, const Value& value) {
    return {key, BoxRecord{value}};
}

/// Whether the file has the write. A compaction that fails afterwards does not take it back.
bool landed(const Future<void>& write) {
    try {
        await(write);
    } catch (const CompactionError&) {
        return true;
    } catch (const IoError&) {
        return false;
    }
    return true;
}

class BoxFailureTest : public BoxFixture {
protected:
    /// Opens a damaged box, then appends and compacts, with all the writes under way at once.
    Model runScript(const std::shared_ptr<FileSystem>& files) {
        // The long value leaves whole frames in a torn write.
        const std::vector<std::vector<BoxChange>> script{
            {put("a", 1)},
            {put("a", 2)},
            {put("b", 3), put("c", 4), put("d", QString(200, 'd'))},
            {put("b", 5)},
            {{"old", std::nullopt}},
            std::vector(61, put("e", 6)),
            {put("a", 7)},
        };
        Model model{{{"old", true}}};
        close();
        // One good frame, which sets "old" to true, followed by bytes that are no frame. Opening
        // has to cut these off, which brings more file operations into reach of the hook.
        write(frameOf("\x01\x03old\x03\x01") + "torn");
        write("stale", "plays.boxc");
        try {
            open(files);
        } catch (const IoError&) {
            // A failed open must not have lost the good frame, so the model still holds "old".
            return model;
        }

        std::vector<Future<void>> writes;
        // Every write is started before the first is awaited, so a failure strikes while later
        // writes are already waiting.
        for (const std::vector<BoxChange>& changes : script) {
            writes.push_back(box->write(changes));
            writes.back().ignoreFailure();
        }
        for (std::size_t i = 0; i < script.size(); ++i) {
            if (landed(writes[i])) {
                model.apply(script[i]);
            }
        }
        // Checks the memory of the running box; the caller checks the file.
        EXPECT_EQ(box->values(), model.values());
        return model;
    }
};

TEST_F(BoxFailureTest, MemoryAndFileHoldExactlyTheCompletedWritesWhicheverOperationFails) {
    QSet<QString> failedKinds;
    // Two failures in a row also hit the clean-up after the first, or the next write of the key.
    for (const int failures : {1, 2}) {
        // Moves the failure one operation further in each run and stops at the first run too short
        // to reach it. If a run has 40 operations, numbered 0 to 39, then `first` = 40 fails none
        // of them and ends the loop.
        for (int first = 0;; ++first) {
            SCOPED_TRACE(testing::Message() << failures << " from operation " << first);
            int operations = 0;
            const Model model = runScript(hookedFileSystem([&](const QString& operation) {
                if (const int number = operations++; number >= first && number < first + failures) {
                    failedKinds.insert(operation);
                    throw IoError("injected");
                }
            }));
            // Opens without the hook, so the values come from what the file really holds.
            open();
            EXPECT_EQ(box->values(), model.values());
            if (operations <= first) {
                break;
            }
        }
    }
    // Guards the reach of the test: each kind of operation must have failed at least once, and a
    // new kind has to be added here.
    EXPECT_THAT(failedKinds, testing::UnorderedElementsAre("createDirectory", "exists", "open",
                                                           "rename", "remove", "size", "read",
                                                           "write", "truncate", "flush", "lock"));
}

TEST_F(BoxFailureTest, FailedWritesAndClearsInARowGoBackToWhatTheFileHolds) {
    // Shared with the hook, since the fixture's store can outlive the locals of this test. It is
    // atomic because the hook runs on the worker thread.
    const auto diskFull = std::make_shared<std::atomic<bool>>(false);
    open(hookedFileSystem([diskFull](const QString&) {
        if (*diskFull) {
            throw IoError("disk full");
        }
    }));
    await(box->put("k", {1}));

    *diskFull = true;
    // Three changes fail in a row. Undoing them must lead back to 1, the last value in the file,
    // and not to the 2 that never got there. The two unawaited failures reach the zone, and the
    // third reaches the await.
    unawaited(box->put("k", {2}));
    unawaited(box->clear());
    EXPECT_THROW(await(box->put("k", {3})), IoError);
    EXPECT_EQ(box->values(), ValueList{1});
    EXPECT_THAT(zone.takeErrors(), testing::ElementsAre("disk full", "disk full"));

    *diskFull = false;
    await(box->put("l", {4}));
    open();
    EXPECT_EQ(box->values(), (ValueList{1, 4}));
}

/// The endless series of writes of the writer that gets killed.
std::vector<BoxChange> writeNumber(int number) {
    // Depends on the number alone, so the test can replay the writer's series without hearing from
    // it. Keys come round every 23 writes: write 13 deletes key "13", and write 36 puts "36",
    // repeated 1000 times, under it again.
    const QString key = QString::number(number % 23);
    if (number % 7 == 6) {
        return {{key, std::nullopt}};
    }
    return {put(key, QString::number(number).repeated(1000))};
}

struct WriterProgress {
    std::atomic<int> completedWrites;
    std::atomic<int> fileOperations;
    std::atomic<bool> hasBegunCompacting;
};

// Runs in the forked child and dies with its parent. Being noexcept, it ends the process on an
// error instead of unwinding into the child's copy of the test.
[[noreturn]] void writeUntilKilled(const QString& directory, WriterProgress& progress) noexcept {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    bool isOpen = false;
    const FileHook report = [&](const QString& operation) {
        ++progress.fileOperations;
        // Once the box is open, another "open" means that a compaction has begun. The hook runs
        // before the operation, so the flag is set before that file exists.
        if (isOpen && operation == "open") {
            progress.hasBegunCompacting = true;
        }
    };
    BoxFile file(hookedFileSystem(report), directory, "plays", {});
    file.open();
    isOpen = true;
    for (;; ++progress.completedWrites) {
        file.append(writeNumber(progress.completedWrites));
    }
}

TEST_F(BoxFailureTest, AWriterKilledAtRandomMomentsLosesNoCompletedWrite) {
    void* const shared = ::mmap(nullptr, sizeof(WriterProgress), PROT_READ | PROT_WRITE,
                                MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    WriterProgress& progress = *new (shared) WriterProgress;
    std::mt19937 random(std::random_device{}());
    Model model;
    int modelled = 0;

    for (int round = 0; round < 60; ++round) {
        const bool aimsAtCompaction = round % 2 == 1;
        // Reset before the fork, so the counts belong to this round. The number of completed
        // writes is kept, and the next writer goes on from there.
        progress.fileOperations = 0;
        progress.hasBegunCompacting = false;
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            writeUntilKilled(directory.path(), progress);
        }
        // An ASSERT in a lambda leaves only the lambda, so the calls below are wrapped to end the
        // test as well. A waitpid result of 0 means that the writer is still running.
        const auto waitUntil = [&](const auto& condition) {
            while (!condition()) {
                ASSERT_EQ(::waitpid(writer, nullptr, WNOHANG), 0) << "The writer failed";
                std::this_thread::yield();
            }
        };
        ASSERT_NO_FATAL_FAILURE(
            waitUntil([&] { return !aimsAtCompaction || progress.hasBegunCompacting; }));
        // Kills up to 7 operations after a compaction is noticed, or up to 99 operations on in the
        // other rounds.
        const int moment =
            progress.fileOperations + static_cast<int>(random() % (aimsAtCompaction ? 8 : 100));
        ASSERT_NO_FATAL_FAILURE(waitUntil([&] { return progress.fileOperations >= moment; }));
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);

        for (; modelled < progress.completedWrites; ++modelled) {
            model.apply(writeNumber(modelled));
        }
        // The kill may fall between the append and its count, so write number `modelled` may or
        // may not be in the file. Both outcomes are right, but a partly applied one is not. The
        // next writer repeats that same write, which does no harm.
        Model withInterruptedWrite = model;
        withInterruptedWrite.apply(writeNumber(modelled));
        open();
        ASSERT_TRUE(box->values() == model.values() ||
                    box->values() == withInterruptedWrite.values())
            << "after " << modelled << " writes";
        close();
    }
    ::munmap(shared, sizeof(WriterProgress));
}

}  // namespace
}  // namespace puzzlehall
