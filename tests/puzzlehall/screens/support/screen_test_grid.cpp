/*
 * Plays a crossword through the window while reading the solution from the board behind it. The
 * board is reached through the "presenter" property of the grid item, so the helpers that use it
 * first wait for the grid to appear. Letters go in as clicks and key events; the board itself is
 * only read, to pick squares and to check that a key has arrived.
 */
#include "examples/games-host/crossword/board_presenter.h"
#include "tests/puzzlehall/screens/support/screen_test.h"

namespace test_support {

QString ScreenTest::puzzleId(const QString& type, int age) {
    return server.puzzle(type, age)["id"].toString();
}

QString ScreenTest::puzzleRoute(const QString& type, int age) {
    return QString("/%1/puzzle?id=%2").arg(type, puzzleId(type, age));
}

void ScreenTest::skipPreroll() {
    click("Skip ad");
    find("Crossword grid");
    // The module answers in order, so once it has answered this it has also had "start".
    QCoreApplication::processEvents();
    callModule("crossword", "setZoomIntoActiveArea", false);
    waitForFrame();
}

void ScreenTest::fillSquares(int squares) {
    const games_host::Board& grid = board();
    const games_host::Puzzle puzzle = grid.puzzle();
    const auto lacksAnswer = [&](int cell) {
        return !puzzle.isBlock(cell) && grid.letter(cell) != puzzle.answer(cell);
    };
    // Counting first bounds the loop below. With 5 open squares, `solvePuzzle` gives min(INT_MAX,
    // 5) = 5 rounds, so the search for `next` cannot run past the last cell.
    int open = 0;
    for (int cell = 0; cell < puzzle.cellCount(); ++cell) {
        open += lacksAnswer(cell) ? 1 : 0;
    }
    for (int left = std::min(squares, open), next = 0; left > 0; --left) {
        // A click is needed only when the cursor stands on a block or a square that is already
        // right.
        if (!lacksAnswer(grid.cursor())) {
            while (!lacksAnswer(next)) {
                ++next;
            }
            // Labels count from 1: in a grid 5 wide, cell 7 is row 2, column 3.
            click(QString("Row %1, column %2")
                      .arg(next / puzzle.width() + 1)
                      .arg(next % puzzle.width() + 1));
        }
        // Read before typing, because a key may move the cursor.
        const int cell = grid.cursor();
        type(puzzle.answer(cell));
        if (lacksAnswer(cell)) {
            throw std::runtime_error("The grid does not get the keys");
        }
    }
}

QString ScreenTest::gridLetters() {
    const games_host::Board& grid = board();
    QString letters;
    for (int cell = 0; cell < grid.puzzle().cellCount(); ++cell) {
        letters.append(grid.letter(cell));
    }
    // Empty squares hold the null character.
    return letters.remove(QChar());
}

const games_host::Board& ScreenTest::board() {
    return find("Crossword grid")
        .property("presenter")
        .value<games_host::BoardPresenter*>()
        ->board();
}

}  // namespace test_support
