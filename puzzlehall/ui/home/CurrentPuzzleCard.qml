import QtQuick
import PuzzleHall.Presentation

Card {
    id: root

    required property StartScreen screen
    readonly property StartScreenVM viewModel: screen.viewModel
    readonly property bool wide: Breakpoints.isTablet(width)
    readonly property real padding: wide ? 28 : 20
    readonly property bool playerClearsButton: column.x + play.x + play.width <= player.x

    implicitHeight: Math.max(player.height + padding, column.y + column.height
                             + (playerClearsButton ? padding : player.height + 6))

    Illustration {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: root.wide ? 132 : 84
        picture: SvgConstants.bottom_blob
        stretch: true
    }

    Illustration {
        id: player

        anchors { right: parent.right; bottom: parent.bottom }
        width: root.wide ? root.width / 2 : 146
        height: Math.round(width * 112 / 146)
        picture: SvgConstants.player_in_orange

        TapHandler {
            onTapped: root.screen.openDeveloperSettings()
        }
    }

    Column {
        id: column

        x: root.padding
        y: root.padding
        width: root.wide ? Math.min(300, player.x - x) : root.width - 2 * x

        CardHeading {
            text: "TODAY’S PUZZLE"
        }

        PlainText {
            topPadding: 2
            text: root.viewModel.today.dateText
            size: 12
            color: Theme.grey
        }

        PlainText {
            width: parent.width
            topPadding: 8
            bottomPadding: 4
            text: root.viewModel.today.title
            size: root.wide ? 34 : 28
            weight: Font.Bold
            color: Theme.blue
            horizontalAlignment: Text.AlignLeft
            maximumLineCount: 4
            elide: Text.ElideRight
        }

        PlainText {
            width: parent.width
            bottomPadding: 4
            text: root.viewModel.today.byline
            color: Theme.darkGrey
            maximumLineCount: 4
            elide: Text.ElideRight
        }

        GameplayModeButton {
            view: root.screen
            mode: root.viewModel.gameplayModeIndex
        }

        PlainText {
            width: parent.width
            bottomPadding: 20
            text: root.viewModel.gameModeText
            color: Theme.grey
        }

        FilledButton {
            id: play

            x: Math.round((column.width - width) / 2)
            width: Math.min(column.width, root.wide || root.width < 400 ? 360 : 240)
            height: 48
            text: root.viewModel.today.playLabel
            size: 16
            onClicked: root.screen.playToday()
        }
    }
}
