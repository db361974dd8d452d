/*
 * Keeps one board and mirrors it into three row models for QML: the squares, the across clues and
 * the down clues. A click, a handled key or an edit goes to the board first and then through
 * refresh(), which works the row maps out again and emits changed(). The describe functions read
 * the board at that moment. Code added here that alters the board or the mistake setting must end
 * in refresh() too, or the views keep showing the old state.
 */
#include "examples/games-host/crossword/board_presenter.h"

#include <algorithm>

namespace games_host {
namespace {

int countEntries(const Board& board, Direction direction) {
    return static_cast<int>(
        std::ranges::count(board.puzzle().entries(), direction, &Entry::direction));
}

}  // namespace

// The rows take their sizes from board_ and acrossCount_, so those two must stay declared before
// them. Their functions are first called by refresh() in the body, when all members exist. Entries
// are sorted across before down, so with 5 across entries, row 0 of the down clues is entry 5.
BoardPresenter::BoardPresenter(Board board)
    : board_(std::move(board)),
      acrossCount_(countEntries(board_, Direction::Across)),
      cells_(board_.puzzle().cellCount(), [this](int cell) { return describeCell(cell); }),
      acrossClues_(acrossCount_, [this](int row) { return describeEntry(row); }),
      downClues_(countEntries(board_, Direction::Down),
                 [this](int row) { return describeEntry(acrossCount_ + row); }) {
    refresh();
}

void BoardPresenter::apply(const std::function<void(Board&)>& edit) {
    edit(board_);
    refresh();
}

void BoardPresenter::setShowMistakes(bool show) {
    showMistakes_ = show;
    refresh();
}

void BoardPresenter::selectCell(int cell) {
    board_.selectCell(cell);
    refresh();
    emit focusWanted();
}

void BoardPresenter::selectEntry(int index) {
    board_.selectEntry(index);
    refresh();
    emit focusWanted();
}

// Shift passes the modifier test, so capitals can be typed. On a solved board, letters and the
// erasing keys fall through to navigate(), which does not know them, so the result is false while
// the arrows still work.
bool BoardPresenter::pressKey(int key, int modifiers, const QString& text) {
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return false;
    }
    const bool isOpen = !board_.isSolved();
    if (isOpen && text.size() == 1 && text.front().isLetter()) {
        board_.type(text.front());
    } else if (isOpen && (key == Qt::Key_Backspace || key == Qt::Key_Delete)) {
        board_.erase();
    } else if (!navigate(key)) {
        return false;
    }
    refresh();
    return true;
}

bool BoardPresenter::navigate(int key) {
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Right:
            board_.move(Direction::Across, key == Qt::Key_Right ? 1 : -1);
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
            board_.move(Direction::Down, key == Qt::Key_Down ? 1 : -1);
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Backtab:
            // selectEntry() wraps the index, so Tab on the last entry leads to the first.
            board_.selectEntry(board_.entryIndex() + (key == Qt::Key_Backtab ? -1 : 1));
            return true;
        case Qt::Key_Space:
            board_.selectCell(board_.cursor());
            return true;
        default:
            return false;
    }
}

QVariantMap BoardPresenter::describeCell(int cell) const {
    const Puzzle& puzzle = board_.puzzle();
    const QChar letter = board_.letter(cell);
    const int number = puzzle.number(cell);
    // With 5 columns, cell 7 is named row 2, column 3. The binary search relies on an entry's
    // cells being in ascending order, as wordStartingAt() collects them.
    return {
        {"name", QString("Row %1, column %2").arg(cell / columns() + 1).arg(cell % columns() + 1)},
        {"number", number > 0 ? QString::number(number) : QString()},
        {"letter", letter.isNull() ? QString() : QString(letter)},
        {"isBlock", puzzle.isBlock(cell)},
        {"isCursor", cell == board_.cursor()},
        {"isInWord", std::ranges::binary_search(board_.entry().cells, cell)},
        {"isRevealed", board_.isRevealed(cell)},
        {"isMistake", showMistakes_ && board_.isWrong(cell)},
    };
}

QVariantMap BoardPresenter::describeEntry(int index) const {
    const Entry& entry = board_.puzzle().entries()[index];
    const QString direction = entry.direction == Direction::Across ? "Across" : "Down";
    return {
        {"entry", index},
        {"number", entry.number},
        {"name", QString("%1 %2").arg(entry.number).arg(direction)},
        {"text", entry.clue},
        {"isCurrent", index == board_.entryIndex()},
        {"isAtCursor", std::ranges::binary_search(entry.cells, board_.cursor())},
        {"isFilled", board_.isFilled(entry)},
    };
}

// The rows come first, so that a slot on changed() finds them current. The signal goes out even
// when no row differs.
void BoardPresenter::refresh() {
    cells_.refresh();
    acrossClues_.refresh();
    downClues_.refresh();
    emit changed();
}

}  // namespace games_host
