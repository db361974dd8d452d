import QtQuick
import PuzzleHall.Presentation

// The recent puzzles of a phone, side by side, and the archive after them.
Scroller {
    id: root

    required property StartScreen screen
    readonly property real tileWidth: 161

    implicitHeight: row.height
    contentWidth: row.width
    flickableDirection: Flickable.HorizontalFlick

    Row {
        id: row

        Repeater {
            id: tiles

            model: root.screen.viewModel.recentPuzzles

            PuzzleTile {
                required property int index
                required property var modelData

                width: root.tileWidth
                puzzle: modelData
                onClicked: root.screen.playRecent(index)

                Rectangle {
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    width: 1
                    height: parent.height - 24
                    color: Theme.hairline
                }
            }
        }

        ArchivesTile {
            width: Math.max(root.tileWidth, root.width - tiles.count * root.tileWidth)
            onClicked: root.screen.openArchive()
        }
    }
}
