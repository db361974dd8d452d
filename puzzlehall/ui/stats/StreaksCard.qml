import QtQuick
import PuzzleHall.Presentation

// The two streaks. When `wide` they take the middle half of the row.
Row {
    id: root

    required property StatsScreenVM viewModel
    required property bool wide
    readonly property int cellWidth: width / (wide ? 4 : 2)

    topPadding: 32
    bottomPadding: 32
    leftPadding: wide ? cellWidth : 0

    StatCell {
        width: root.cellWidth
        picture: SvgConstants.stats_current_streak
        value: root.viewModel.currentStreak
    }

    StatCell {
        width: root.cellWidth
        picture: SvgConstants.stats_longest_streak
        value: root.viewModel.longestStreak
    }
}
