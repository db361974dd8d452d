#pragma once

#include <memory>

#include "toolkit/host/native_view.h"

namespace puzzlehall {

class PuzzleScreenVM;

/// The host's crossword grid for the running platform; null on a platform that has none. Each grid
/// is made with the puzzle and the play that `viewModel`, which must outlive it, has at that
/// moment.
std::unique_ptr<toolkit::NativeView> makeCrosswordPuzzleView(const PuzzleScreenVM& viewModel);

}  // namespace puzzlehall
