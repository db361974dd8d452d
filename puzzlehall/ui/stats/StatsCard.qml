import QtQuick
import PuzzleHall.Presentation

// The game-type toggle over the four figures, which stand in one row when `wide` and else in two.
Column {
    id: root

    required property StatsScreenVM viewModel
    required property bool wide

    topPadding: 32
    bottomPadding: 32
    spacing: 24

    HorizontalToggleButton {
        anchors.horizontalCenter: parent.horizontalCenter
        firstLabel: "Daily Crossword"
        secondLabel: "QuickCross"
        buttonWidth: 135
        firstSelected: root.viewModel.showsCrossword
        secondSelected: root.viewModel.showsQuickCross
        onPressed: index => root.viewModel.onGameTypeChosen(index)
    }

    Grid {
        id: cells

        readonly property int cellWidth: root.width / columns

        columns: root.wide ? 4 : 2
        rowSpacing: 50

        StatCell {
            width: cells.cellWidth
            picture: SvgConstants.stats_puzzles_solved
            value: root.viewModel.puzzlesSolved
        }

        StatCell {
            width: cells.cellWidth
            picture: SvgConstants.stats_solve_rate
            value: root.viewModel.solveRate
        }

        StatCell {
            width: cells.cellWidth
            picture: SvgConstants.stats_fastest_time
            value: root.viewModel.fastestTime
        }

        StatCell {
            width: cells.cellWidth
            picture: SvgConstants.stats_average_time
            value: root.viewModel.averageTime
        }
    }
}
