/*
 * Turns the server's rows of letters and blocks into numbered entries with their clues. The
 * constructor checks the shape, joins the rows into one string and walks the cells in order,
 * asking wordStartingAt() for a word in each direction. Everything is worked out there, and
 * entryAt() later searches the sorted result.
 */
#include "examples/games-host/crossword/puzzle.h"

#include <algorithm>

#include <QHash>
#include <QJsonArray>

namespace games_host {
namespace {

/// Reads lines of the form "12|Clue".
QHash<int, QString> cluesByNumber(const QJsonValue& text) {
    QHash<int, QString> clues;
    for (const QString& line : text.toString().split('\n')) {
        // Everything after the first bar belongs to the clue, so a clue may hold bars itself. A
        // repeated number keeps the last clue.
        clues.insert(line.section('|', 0, 0).toInt(), line.section('|', 1));
    }
    return clues;
}

}  // namespace

Puzzle::Puzzle(const QJsonObject& json) {
    const QStringList rows = json["solution"].toVariant().toStringList();
    const auto isRagged = [&](const QString& row) { return row.size() != rows.first().size(); };
    if (rows.isEmpty() || std::ranges::any_of(rows, isRagged)) {
        return;
    }
    width_ = static_cast<int>(rows.first().size());
    height_ = static_cast<int>(rows.size());
    answers_ = rows.join("");
    numbers_.resize(cellCount());

    const QHash<int, QString> across = cluesByNumber(json["acrossClue"]);
    const QHash<int, QString> down = cluesByNumber(json["downClue"]);
    for (int cell = 0; cell < cellCount(); ++cell) {
        // Fixed before the directions are tried, so two words from one cell share a number. The
        // rows "AB#" and "CDE" give 1 across and 1 down at cell 0, 2 down at cell 1 and 3 across
        // at cell 3.
        const int number = entries_.empty() ? 1 : entries_.back().number + 1;
        for (const Direction direction : {Direction::Across, Direction::Down}) {
            if (std::vector<int> cells = wordStartingAt(cell, direction); cells.size() > 1) {
                const QString clue = (direction == Direction::Across ? across : down).value(number);
                entries_.push_back({number, direction, clue, std::move(cells)});
                numbers_[cell] = number;
            }
        }
    }
    // Must wait until the loop is done, because numbering reads the last entry added.
    std::ranges::sort(entries_, {},
                      [](auto& each) { return std::pair(each.direction, each.number); });
}

int Puzzle::entryAt(int cell, Direction direction) const {
    const auto found = std::ranges::find_if(entries_, [&](const Entry& entry) {
        return entry.direction == direction && std::ranges::binary_search(entry.cells, cell);
    });
    return found == entries_.end() ? -1 : static_cast<int>(found - entries_.begin());
}

std::vector<int> Puzzle::wordStartingAt(int cell, Direction direction) const {
    const bool across = direction == Direction::Across;
    const int step = across ? 1 : width_;
    const int position = across ? cell % width_ : cell / width_;
    // The cell before belongs to the same word, so none starts here.
    if (position > 0 && !isBlock(cell - step)) {
        return {};
    }
    std::vector<int> cells;
    // The count of squares left stops an across word at the row's edge, and is tested first so
    // that no cell past the grid is read.
    for (int left = (across ? width_ : height_) - position; left > 0 && !isBlock(cell); --left) {
        cells.push_back(cell);
        cell += step;
    }
    return cells;
}

}  // namespace games_host
