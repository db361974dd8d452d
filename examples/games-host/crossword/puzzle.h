#pragma once

#include <vector>

#include <QJsonObject>
#include <QString>

namespace games_host {

enum class Direction { Across, Down };

inline Direction crossing(Direction direction) {
    return direction == Direction::Across ? Direction::Down : Direction::Across;
}

/// One word of the grid.
struct Entry {
    int number = 0;
    Direction direction = Direction::Across;
    QString clue;
    std::vector<int> cells;
};

/// A grid with its answers and clues. Cells are counted row by row from 0.
class Puzzle {
public:
    /// Reads the form that the example server delivers. What is not a rectangle of letters and
    /// blocks gives a puzzle without cells.
    explicit Puzzle(const QJsonObject& json);

    int width() const { return width_; }
    int height() const { return height_; }
    int cellCount() const { return width_ * height_; }
    QChar answer(int cell) const { return answers_[cell]; }
    bool isBlock(int cell) const { return answers_[cell] == '#'; }
    /// The number printed in a cell, or 0.
    int number(int cell) const { return numbers_[cell]; }

    /// The across entries by number, then the down entries.
    const std::vector<Entry>& entries() const { return entries_; }
    /// The index of the entry that runs through a cell in a direction, or -1.
    int entryAt(int cell, Direction direction) const;

private:
    std::vector<int> wordStartingAt(int cell, Direction direction) const;

    int width_ = 0;
    int height_ = 0;
    QString answers_;
    std::vector<int> numbers_;
    std::vector<Entry> entries_;
};

}  // namespace games_host
