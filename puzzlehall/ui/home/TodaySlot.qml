import QtQuick
import PuzzleHall.Presentation

// Today's puzzle, or a note when there is none.
Loader {
    id: root

    required property StartScreen screen

    sourceComponent: screen.viewModel.hasPuzzle ? card : notice

    Component {
        id: card

        CurrentPuzzleCard { screen: root.screen }
    }

    Component {
        id: notice

        HomeNotice {
            title: "No crosswords right now"
            message: "Check your connection, or come back later."
            onRetryClicked: root.screen.load()
        }
    }
}
