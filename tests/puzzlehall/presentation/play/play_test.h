#pragma once

#include "puzzlehall/presentation/play/crossword_puzzle_screen.h"
#include "tests/puzzlehall/support/presentation_test.h"

namespace puzzlehall {

/// Play screens above a page that stands for the home screen. The content API has the puzzles
/// "p1", "p2" and "quick", answers `statistics`, and takes no plays.
class PlayTest : public PresentationTest {
protected:
    void SetUp() override;

    /// Opens a play screen and waits for its load. The host's calls so far are forgotten.
    PuzzleScreenVM& load(const QString& id = "p1");
    /// As `load`; then the host ends the pre-roll and starts the play.
    PuzzleScreenVM& play(const QString& id = "p1");
    static void waitForLoad(const PuzzleScreenVM& viewModel);

    toolkit::Answer fromHost(const QString& method, const Value& argument = {});
    /// The methods sent on the crossword channel since the last call.
    QStringList takeSent();
    /// Makes the host's grid hold one cell.
    void setGrid(const QString& cell, const QString& id = "p1");
    /// Signs in on the host, and has the host announce it.
    void becomeRegistered();
    void setStatistics(int totalSolved, int fastestTime, int currentStreak);
    void goBack();

    static CrosswordState stored(const QString& id = "p1");

    Future<Value> statistics = resolved(Value());
};

}  // namespace puzzlehall
