import QtQuick
import PuzzleHall.Presentation

PopupMenuFrame {
    id: root

    required property GameplaySettingsMenu screen
    readonly property PuzzleScreenVM viewModel: screen.viewModel

    menu: screen
    label: header.title

    PopupMenuHeader {
        id: header

        width: parent.width
        title: "Gameplay settings"
        onCloseClicked: root.screen.close()
    }

    PuzzleModeSettingsItem {
        width: parent.width
        menu: root.screen
    }

    PlayMenuRow {
        text: "When completing clues"
        textColor: Theme.text
        horizontalAlignment: Text.AlignLeft
        onClicked: root.screen.close()
    }

    SwitchSettingsItem {
        text: "Skip filled squares"
        value: root.viewModel.skipFilledSquares
        onChangeRequested: value => root.viewModel.toggleSkipFilledSquares(value)
    }

    Column {
        width: parent.width
        topPadding: 10
        bottomPadding: 25

        SwitchSettingsItem {
            text: "Jump to next clue"
            value: root.viewModel.jumpToNextClue
            onChangeRequested: value => root.viewModel.toggleJumpToNextClue(value)
        }
    }
}
