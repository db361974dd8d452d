import QtQuick
import PuzzleHall.Presentation

HostedPage {
    id: root

    required property CrosswordPuzzleScreen screen
    readonly property bool hasPlay: screen.viewModel.hasPlay

    view: screen
    showsNavBar: !busy && hasPlay
    bodyTop: hasPlay ? 50 : 0
    body: hasPlay ? play : notFound

    Component {
        id: play

        PlayArea { screen: root.screen }
    }

    Component {
        id: notFound

        PlainText {
            text: "Puzzle not found"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
