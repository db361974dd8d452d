#pragma once

namespace puzzlehall {

/// Casual hides the timer and shows mistakes, expert does the opposite, and custom is any other
/// mix.
enum class GameplayMode { casual, custom, expert };

enum class PrintPuzzleStyle { blank, complete };
enum class PrintPuzzleType { crossword, quickCross };

/// The local time of the daily reminder.
struct TimeOfDay {
    int hour = 0;
    int minute = 0;

    bool operator==(const TimeOfDay&) const = default;
};

}  // namespace puzzlehall
