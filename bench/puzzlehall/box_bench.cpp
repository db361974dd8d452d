// What the box database costs, against the least that any checksummed file would.

#include <algorithm>
#include <chrono>
#include <cstdio>

#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "puzzlehall/data/local/box/box_store.h"
#include "puzzlehall/data/local/box/frame_format.h"
#include "puzzlehall/data/local/box/frame_writer.h"
#include "puzzlehall/domain/entity/crossword_state.h"
#include "toolkit/value/json.h"

namespace puzzlehall {
namespace {

constexpr int kCells = 15 * 15;

template <typename T>
T await(const Future<T>& future) {
    while (!future.isSettled()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return future.await_resume();
}

template <typename Work>
double secondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double medianOf(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

/// Takes the two timings in turn, so that both meet the same machine, and compares their medians.
template <typename Measured, typename Baseline>
double ratioOf(int rounds, Measured measured, Baseline baseline) {
    std::vector<double> costs;
    std::vector<double> baselines;
    for (int round = 0; round < rounds; ++round) {
        costs.push_back(measured());
        baselines.push_back(baseline());
    }
    return medianOf(costs) / medianOf(baselines);
}

void require(bool condition, const char* what) {
    if (!condition) {
        qFatal("Could not %s", what);
    }
}

/// The calling thread's time for `saves` saves in a row: how long they hold up the UI thread. A
/// worker thread that sleeps is woken after the turn, once for all its saves, and that wake, which
/// costs more than a bare append does, is not counted here.
double boxPut(const QTemporaryDir& directory, int saves) {
    CrosswordState play = CrosswordState::create("player", "crossword-2024-03-05");
    play.state = QStringList(kCells, "A");
    const BoxChange change{play.gameDataID, BoxRecord{play.toJson()}};
    FrameWriter frame({});
    frame.add(change);

    const auto store = make<BoxStore>(directory.path());
    const auto box = await(store->open("plays"));
    QFile bare(directory.filePath("bare"));
    require(bare.open(QIODevice::Append | QIODevice::Unbuffered), "open a file");
    QByteArray bytes = frame.bytes();

    const auto put = [&] {
        Future<void> written;
        const double seconds = secondsOf([&] {
            for (int save = 0; save < saves; ++save) {
                written = box->put(change.key, *change.record);
            }
        });
        await(written);
        return seconds;
    };
    const auto append = [&] {
        return secondsOf([&] {
            for (int save = 0; save < saves; ++save) {
                bytes.back() = static_cast<char>(frame_format::checksumOf(bytes));
                require(::write(bare.handle(), bytes.constData(), bytes.size()) == bytes.size(),
                        "append");
            }
        });
    };
    const double ratio = ratioOf(501, put, append);
    store->close();
    return ratio;
}

/// A puzzle as the content API delivers it: its lists hold one value for each cell.
Value puzzleNumber(int number) {
    Crossword puzzle;
    puzzle.id = QString("crossword-%1").arg(number);
    puzzle.acrossClue = QString("17 A clue of the usual length\n").repeated(38);
    puzzle.downClue = puzzle.acrossClue;
    puzzle.layout = QStringList(kCells, "0");
    puzzle.solution = QStringList(kCells, "A");
    return toolkit::parseJson(toolkit::toJson(puzzle.toJson()));
}

double boxOpen(const QTemporaryDir& directory) {
    constexpr int kPuzzles = 3650;
    {
        const auto store = make<BoxStore>(directory.path());
        const auto box = await(store->open("puzzles"));
        for (int number = 0; number < kPuzzles; ++number) {
            const Value puzzle = puzzleNumber(number);
            await(box->put(puzzle["id"].asText(), {puzzle}));
        }
        store->close();
    }

    const auto open = [&] {
        const auto store = make<BoxStore>(directory.path());
        std::shared_ptr<Box> box;
        const double seconds = secondsOf([&] { box = await(store->open("puzzles")); });
        require(box->get("crossword-3649").has_value(), "read the last puzzle");
        store->close();
        return seconds;
    };
    const auto readAndChecksum = [&] {
        QFile file(directory.filePath("puzzles.box"));
        QByteArray bytes;
        return secondsOf([&] {
            require(file.open(QIODevice::ReadOnly | QIODevice::Unbuffered), "open the box file");
            bytes = file.readAll();
            bytes.back() = static_cast<char>(frame_format::checksumOf(bytes));
        });
    };
    return ratioOf(21, open, readAndChecksum);
}

}  // namespace
}  // namespace puzzlehall

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QTemporaryDir directory;
    std::printf("box_put %.2f 2\n", puzzlehall::boxPut(directory, 25));
    std::printf("box_put_alone %.2f 2\n", puzzlehall::boxPut(directory, 1));
    std::printf("box_open %.2f 4\n", puzzlehall::boxOpen(directory));
}
