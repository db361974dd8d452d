import QtQuick

// The tick of a solved puzzle or the ring of a begun one, with the time or percentage beside or
// below it. An unplayed puzzle shows nothing.
Loader {
    id: root

    // An `ArchivePuzzle`.
    required property var puzzle
    property bool stacked: false

    active: puzzle.played
    sourceComponent: Grid {
        columns: root.stacked ? 1 : 2
        spacing: root.stacked ? 8 : 10
        horizontalItemAlignment: Grid.AlignHCenter
        verticalItemAlignment: Grid.AlignVCenter

        Loader {
            sourceComponent: root.puzzle.complete ? tick : ring
        }

        PlainText {
            text: root.puzzle.progressText
            size: 12

            Accessible.ignored: true
        }
    }

    Component {
        id: tick

        Illustration { picture: SvgConstants.complete }
    }

    Component {
        id: ring

        CrosswordProgressStack { percentage: root.puzzle.percentage }
    }
}
