import QtQuick
import PuzzleHall.Presentation

PopupMenuFrame {
    id: root

    required property RevealMenu screen

    menu: screen
    label: header.title
    contentWidth: header.implicitWidth

    PlayMenuRow {
        visible: root.screen.loading
        enabled: false
        text: "Loading"
    }

    PopupMenuHeader {
        id: header

        width: parent.width
        visible: !root.screen.loading
        title: "Reveal"
        onCloseClicked: root.screen.close()
    }

    Repeater {
        model: root.screen.loading ? [] : [
            { text: "Letter", item: RevealMenu.RevealLetter, spent: root.screen.puzzleRevealed },
            { text: "Word", item: RevealMenu.RevealWord, spent: root.screen.puzzleRevealed },
            { text: "Puzzle", item: RevealMenu.RevealPuzzle, spent: root.screen.puzzleRevealed },
            { text: "Start Over", item: RevealMenu.StartOver, spent: false }
        ]

        PlayMenuRow {
            required property var modelData

            text: modelData.text
            textColor: modelData.spent ? Theme.grey : Theme.blue
            onClicked: root.screen.choose(modelData.item)
        }
    }
}
