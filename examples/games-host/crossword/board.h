#pragma once

#include <set>

#include "examples/games-host/crossword/puzzle.h"

namespace games_host {

/// What a player has written into a puzzle, and where the next letter goes. The puzzle must have
/// at least one entry.
class Board {
public:
    /// Takes the letters, revealed cells and moves from a saved play, as far as they fit.
    Board(Puzzle puzzle, const QJsonObject& play);

    /// `play` with this board's letters, revealed cells, moves and completion.
    QJsonObject writtenInto(QJsonObject play) const;

    const Puzzle& puzzle() const { return puzzle_; }
    /// The null character for an empty cell.
    QChar letter(int cell) const { return letters_[cell]; }
    bool isRevealed(int cell) const { return revealed_.contains(cell); }
    bool isWrong(int cell) const {
        return !letter(cell).isNull() && letter(cell) != puzzle_.answer(cell);
    }
    bool isFilled(const Entry& entry) const;
    bool isFull() const;
    bool isSolved() const;

    int cursor() const { return cursor_; }
    int entryIndex() const { return entryIndex_; }
    const Entry& entry() const { return puzzle_.entries()[entryIndex_]; }

    /// Selecting the cursor's own cell turns to the crossing entry.
    void selectCell(int cell);
    /// Goes to the entry's first empty cell. The index wraps around at both ends.
    void selectEntry(int index);
    /// Moves one square (`step` is 1 or -1) over any blocks, or first turns into `direction`.
    void move(Direction direction, int step);

    void type(QChar letter);
    /// Empties the cursor's cell, or when there is nothing to erase there, the one before it.
    void erase();
    void revealLetter() { reveal(cursor_); }
    void revealWord();
    void revealPuzzle();
    void startOver();

    bool skipFilledSquares = true;
    bool jumpToNextClue = true;

private:
    bool isEmpty(int cell) const { return letter(cell).isNull() && !puzzle_.isBlock(cell); }
    bool placeCursor(int cell, Direction preferred);
    void write(QChar letter);
    void advance(bool overwrote);
    void selectNextOpenEntry();
    void reveal(int cell);

    Puzzle puzzle_;
    QString letters_;
    std::set<int> revealed_;
    int moves_ = 0;
    int cursor_ = 0;
    int entryIndex_ = 0;
};

}  // namespace games_host
