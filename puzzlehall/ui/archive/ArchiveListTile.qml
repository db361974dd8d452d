import QtQuick

// A row of the archive's list: progress, date, title and editor, in the proportions 1 : 4 : 1.
Tappable {
    id: root

    // An `ArchivePuzzle`.
    required property var puzzle
    readonly property int part: width / 6

    text: puzzle.spokenName
    implicitHeight: 95
    color: Theme.white

    Rectangle {
        anchors.fill: parent
        visible: root.puzzle.complete
        color: Theme.solved
    }

    ArchiveMark {
        anchors.verticalCenter: parent.verticalCenter
        x: Math.round((root.part - width) / 2)
        puzzle: root.puzzle
        stacked: true
    }

    Column {
        anchors.verticalCenter: parent.verticalCenter
        x: root.part
        width: 4 * root.part
        spacing: 4

        ArchiveLine {
            text: root.puzzle.overline
            size: 12
        }

        ArchiveLine {
            text: root.puzzle.title
            size: 16
            weight: Font.Bold
            color: root.puzzle.played ? Theme.navy : Theme.blue
            maximumLineCount: 2
        }

        ArchiveLine { text: root.puzzle.byline }
    }

    Icon {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: root.part
        name: "arrow_forward_ios"
        size: 16
        color: Theme.blue
    }

    Divider {
        anchors.bottom: parent.bottom
        width: root.width
        height: 1
    }
}
