#include "puzzlehall/presentation/shared/loading_lines.h"

#include <array>

#include <QRandomGenerator>

#include "puzzlehall/locator.h"
#include "toolkit/async/clock.h"

namespace puzzlehall {
namespace {

constexpr std::chrono::seconds kInterval{3};

constexpr std::array kLines{
    "Mixing up the tiles...",
    "Coordinating puns...",
    "Shuffling anagrams...",
    "Looking for clues...",
    "Reindexing clue matrixes...",
    "Homophones are hear somewhere...",
    "Finding something to match your eyes...",
    "7 letter word for procuring data...",
    "Jumbling our spoonerisms...",
    "About to make your day better...",
    "Constructing awesomeness...",
    "Hiding the answers...",
    "Searching for answers...",
    "Juicing the puzzle fruit...",
};
static_assert(kLines.size() > 1, "Picking a different line needs a second one");

}  // namespace

void LoadingLines::setRunning(bool running) {
    if (running == isRunning()) {
        return;
    }
    if (running) {
        timer_ = locate<toolkit::Clock>()->every(kInterval, [this] { pickLine(); });
        pickLine();
    } else {
        timer_.cancel();
    }
    emit runningChanged();
}

QString LoadingLines::line() const {
    return index_ < 0 ? QString() : QString(kLines.at(index_));
}

void LoadingLines::pickLine() {
    const int previous = index_;
    while (index_ == previous) {
        index_ = QRandomGenerator::global()->bounded(static_cast<int>(kLines.size()));
    }
    emit lineChanged();
}

}  // namespace puzzlehall
