import QtQuick
import PuzzleHall.Presentation

// The recent puzzles of a tablet, in rows.
Grid {
    id: root

    required property StartScreen screen
    readonly property real cellWidth: 150
    readonly property real lastRowWidth: ((tiles.count - 1) % columns + 1) * cellWidth

    columns: Math.max(1, Math.floor(width / cellWidth))
    rowSpacing: 16

    Repeater {
        id: tiles

        model: root.screen.viewModel.recentPuzzles

        PuzzleTile {
            required property int index
            required property var modelData

            width: root.cellWidth
            puzzle: modelData
            onClicked: root.screen.playRecent(index)

            Rectangle {
                width: 1
                height: parent.height
                color: Theme.lightGrey
            }
        }
    }
}
