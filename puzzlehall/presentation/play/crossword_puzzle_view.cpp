/*
 * Makes the native crossword grid for Android or iOS. Both kinds hand the host a map with the
 * puzzle and the play, built by creationMapOf() from the view model; the Android one logs it on
 * the way.
 */
#include "puzzlehall/presentation/play/crossword_puzzle_view.h"

#include "puzzlehall/platform.h"
#include "puzzlehall/presentation/play/puzzle_screen_vm.h"
#include "puzzlehall/utils/log.h"
#include "toolkit/value/json.h"

namespace puzzlehall {
namespace {

Value creationMapOf(const PuzzleScreenVM& viewModel) {
    return ValueMap{
        {"puzzle", viewModel.puzzle ? viewModel.puzzle->toJson() : ValueMap()},
        {"gameState", viewModel.gameState ? viewModel.gameState->toJson() : ValueMap()}};
}

Value logged(const Value& creationMap) {
    for (const auto& [key, record] : creationMap.asMap()) {
        // An empty record is logged as an empty line instead of "{}". The map itself is returned
        // unchanged.
        Log::I(record.asMap().isEmpty() ? QString() : QString::fromUtf8(toolkit::toJson(record)),
               "CrosswordPuzzleViewAndroid");
    }
    return creationMap;
}

struct CrosswordPuzzleViewAndroid final : toolkit::NativeView {
    explicit CrosswordPuzzleViewAndroid(const PuzzleScreenVM& viewModel)
        : NativeView("CrosswordPuzzleView",
                     [&viewModel] { return logged(creationMapOf(viewModel)); }) {}
};

struct CrosswordPuzzleViewIos final : toolkit::NativeView {
    explicit CrosswordPuzzleViewIos(const PuzzleScreenVM& viewModel)
        : NativeView("LatticeKit.Puzzle", [&viewModel] { return creationMapOf(viewModel); }) {}
};

}  // namespace

std::unique_ptr<toolkit::NativeView> makeCrosswordPuzzleView(const PuzzleScreenVM& viewModel) {
    if (targetPlatform() == TargetPlatform::Android) {
        return std::make_unique<CrosswordPuzzleViewAndroid>(viewModel);
    }
    return isIos() ? std::make_unique<CrosswordPuzzleViewIos>(viewModel) : nullptr;
}

}  // namespace puzzlehall
