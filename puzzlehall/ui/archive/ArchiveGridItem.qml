import QtQuick

// A cell of the archive's grid.
Tappable {
    id: root

    // An `ArchivePuzzle`.
    required property var puzzle

    text: puzzle.spokenName

    Divider {
        id: divider

        height: root.height
        vertical: true
        color: Theme.lightGrey
    }

    Column {
        x: divider.width + 8
        width: 150 - 8

        Item {
            width: parent.width
            height: 24

            ArchiveMark {
                anchors.verticalCenter: parent.verticalCenter
                puzzle: root.puzzle
            }
        }

        ArchiveLine {
            topPadding: 4
            bottomPadding: 4
            text: root.puzzle.overline
            size: 12
        }

        ArchiveLine {
            topPadding: 2
            bottomPadding: 2
            text: root.puzzle.title
            size: 16
            weight: Font.Bold
            color: Theme.blue
            maximumLineCount: 2
        }

        ArchiveLine { text: root.puzzle.byline }
    }
}
