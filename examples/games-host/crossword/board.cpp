/*
 * Keeps the state of a crossword in play: the letters, the revealed cells, the count of moves and
 * the cursor. The constructor restores a saved play and `writtenInto` puts it back into the same
 * JSON form. The cursor must lie on a cell of the entry at `entryIndex_`, so the methods that move
 * it change both together or stay within the entry. Typed letters pass through `write`, which
 * guards revealed cells and counts moves, while `reveal` goes around it.
 */
#include "examples/games-host/crossword/board.h"

#include <algorithm>

#include <QJsonArray>

namespace games_host {

Board::Board(Puzzle puzzle, const QJsonObject& play)
    : puzzle_(std::move(puzzle)),
      letters_(puzzle_.cellCount(), QChar()),
      moves_(play["stats"]["moves"].toInt()) {
    const QJsonArray revealed = play["revealedTiles"].toArray();
    for (int cell = 0; cell < puzzle_.cellCount(); ++cell) {
        // A missing or short "state" reads as empty text, which leaves the cell empty.
        const QString text = play["state"][cell].toString();
        if (text.size() == 1 && !puzzle_.isBlock(cell)) {
            letters_[cell] = text.front();
            // Revealed cells are saved as strings, such as "12" for cell 12. `reveal` puts the
            // puzzle's answer in place of the saved letter.
            if (revealed.contains(QString::number(cell))) {
                reveal(cell);
            }
        }
    }
    // Selects an entry before `entry()` is first used. If all entries are filled, the cursor stays
    // in the first.
    selectEntry(0);
    if (isFilled(entry())) {
        selectNextOpenEntry();
    }
}

// Works on a copy of the play and replaces only its own keys, so the others survive.
QJsonObject Board::writtenInto(QJsonObject play) const {
    QJsonArray state;
    int squares = 0;
    int filled = 0;
    for (int cell = 0; cell < puzzle_.cellCount(); ++cell) {
        const bool hasLetter = !letter(cell).isNull();
        state.append(hasLetter ? QString(letter(cell)) : QString(""));
        squares += puzzle_.isBlock(cell) ? 0 : 1;
        filled += hasLetter ? 1 : 0;
    }
    QJsonArray revealed;
    for (const int cell : revealed_) {
        revealed.append(QString::number(cell));
    }
    QJsonObject stats = play["stats"].toObject();
    // Counts letters whether right or wrong: 45 letters in 60 open squares give 75.
    stats["completionPct"] = 100.0 * filled / squares;
    stats["moves"] = moves_;

    play["state"] = state;
    play["revealedTiles"] = revealed;
    play["stats"] = stats;
    return play;
}

bool Board::isFilled(const Entry& entry) const {
    return std::ranges::none_of(entry.cells, [this](int cell) { return isEmpty(cell); });
}

bool Board::isFull() const {
    return std::ranges::all_of(puzzle_.entries(), [this](auto& each) { return isFilled(each); });
}

bool Board::isSolved() const {
    return isFull() && std::ranges::none_of(puzzle_.entries(), [this](const Entry& each) {
               return std::ranges::any_of(each.cells, [this](int cell) { return isWrong(cell); });
           });
}

void Board::selectCell(int cell) {
    // Choosing the cursor's own cell again turns the direction, if another entry crosses there.
    placeCursor(cell, cell == cursor_ ? crossing(entry().direction) : entry().direction);
}

void Board::selectEntry(int index) {
    const int count = static_cast<int>(puzzle_.entries().size());
    // Wraps at both ends: of 20 entries, index -1 gives 19 and index 20 gives 0.
    entryIndex_ = (index % count + count) % count;
    const std::vector<int>& cells = entry().cells;
    const auto empty = std::ranges::find_if(cells, [this](int cell) { return isEmpty(cell); });
    cursor_ = empty == cells.end() ? cells.front() : *empty;
}

void Board::move(Direction direction, int step) {
    // A step across the current direction first only turns the cursor, where an entry crosses.
    if (direction != entry().direction && puzzle_.entryAt(cursor_, direction) >= 0) {
        placeCursor(cursor_, direction);
        return;
    }
    const bool across = direction == Direction::Across;
    const int width = puzzle_.width();
    // In a grid 15 wide, one step down adds 15 to the cell.
    const int stride = across ? step : step * width;
    const auto isOnLine = [&](int cell) {
        // Going across must also stay in the row: from cell 14 of a grid 15 wide, 15 would be the
        // start of the next.
        return cell >= 0 && cell < puzzle_.cellCount() &&
               (!across || cell / width == cursor_ / width);
    };
    int cell = cursor_ + stride;
    // Passes over cells that belong to no entry, and leaves the cursor alone if the line ends
    // first.
    while (isOnLine(cell) && !placeCursor(cell, direction)) {
        cell += stride;
    }
}

void Board::type(QChar letter) {
    // Read before `write` fills the square.
    const bool overwrote = !isEmpty(cursor_);
    write(letter.toUpper());
    advance(overwrote);
}

void Board::erase() {
    // With nothing to erase here, the cursor first steps back, from an entry's first square to the
    // last of the entry before, and the letter there is erased instead.
    if (isEmpty(cursor_) || isRevealed(cursor_)) {
        const auto position = std::ranges::find(entry().cells, cursor_);
        if (position != entry().cells.begin()) {
            cursor_ = *std::prev(position);
        } else {
            selectEntry(entryIndex_ - 1);
            cursor_ = entry().cells.back();
        }
    }
    write(QChar());
}

void Board::revealWord() {
    // Marks the whole word as revealed, even letters that were right, whereas `revealPuzzle`
    // leaves right letters unmarked.
    std::ranges::for_each(entry().cells, [this](int cell) { reveal(cell); });
}

void Board::revealPuzzle() {
    for (int cell = 0; cell < puzzle_.cellCount(); ++cell) {
        if (isEmpty(cell) || isWrong(cell)) {
            reveal(cell);
        }
    }
}

void Board::startOver() {
    letters_.fill(QChar());
    revealed_.clear();
    moves_ = 0;
    selectEntry(0);
}

bool Board::placeCursor(int cell, Direction preferred) {
    // Tries the preferred direction first, then the other. A cell in no entry changes nothing.
    for (const Direction direction : {preferred, crossing(preferred)}) {
        if (const int index = puzzle_.entryAt(cell, direction); index >= 0) {
            cursor_ = cell;
            entryIndex_ = index;
            return true;
        }
    }
    return false;
}

void Board::write(QChar letter) {
    // Typing the same letter again is no move, and a revealed letter cannot be changed.
    if (!isRevealed(cursor_) && letters_[cursor_] != letter) {
        letters_[cursor_] = letter;
        ++moves_;
    }
}

void Board::advance(bool overwrote) {
    const std::vector<int>& cells = entry().cells;
    // Whoever types over letters is correcting the word, and wants its very next square.
    const bool skips = skipFilledSquares && !overwrote;
    // Looks only behind the cursor's square: in cells 3, 4, 5 with 4 filled, the cursor goes from
    // 3 to 5 when skipping, otherwise to 4.
    const auto next = std::find_if(std::ranges::find(cells, cursor_) + 1, cells.end(),
                                   [&](int cell) { return !skips || isEmpty(cell); });
    if (next != cells.end()) {
        cursor_ = *next;
    } else if (skipFilledSquares && !isFilled(entry())) {
        // The end is reached but a gap remains earlier in the word, so the cursor returns to its
        // first empty square.
        selectEntry(entryIndex_);
    } else if (jumpToNextClue) {
        selectNextOpenEntry();
    }
}

void Board::selectNextOpenEntry() {
    const std::vector<Entry>& entries = puzzle_.entries();
    // The last round comes back to the current entry. If every entry is filled, the cursor stays.
    for (int ahead = 1; ahead <= std::ssize(entries); ++ahead) {
        if (!isFilled(entries[(entryIndex_ + ahead) % entries.size()])) {
            selectEntry(entryIndex_ + ahead);
            return;
        }
    }
}

void Board::reveal(int cell) {
    letters_[cell] = puzzle_.answer(cell);
    revealed_.insert(cell);
}

}  // namespace games_host
