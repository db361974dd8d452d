import QtQuick

// A recent puzzle: how far the player has come, its day and its title.
Tappable {
    id: root

    // A `HomePuzzle`.
    required property var puzzle

    text: puzzle.title
    implicitHeight: 110

    Accessible.description: puzzle.played ? `${day.text}, ${puzzle.progressText}` : day.text

    Loader {
        x: 16
        y: 12
        active: root.puzzle.played
        sourceComponent: Row {
            spacing: 6

            Loader {
                width: 16
                height: 16
                sourceComponent: root.puzzle.complete ? tick : ring
            }

            PlainText {
                text: root.puzzle.progressText
                size: 12
                color: Theme.darkGrey
            }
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

    PlainText {
        id: day

        x: 16
        y: 38
        text: root.puzzle.dayLabel
        size: 12
        color: Theme.grey
    }

    PlainText {
        x: 16
        y: 57
        width: root.width - 28
        text: root.puzzle.title
        weight: Font.DemiBold
        color: root.puzzle.played ? Theme.navy : Theme.blue
        horizontalAlignment: Text.AlignLeft
        maximumLineCount: 2
        elide: Text.ElideRight

        Accessible.ignored: true
    }
}
