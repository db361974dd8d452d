import QtQuick
import PuzzleHall.Presentation

// The choice of mode, and the two switches that a mode stands for.
Column {
    id: root

    required property GameplaySettingsMenu menu
    readonly property PuzzleScreenVM viewModel: menu.viewModel

    topPadding: 25
    bottomPadding: 18

    PlainText {
        x: 20
        bottomPadding: 11
        text: "Start puzzle mode on"
        weight: Font.Bold
    }

    HorizontalToggleButton {
        x: 20
        firstLabel: "Casual Mode"
        secondLabel: "Expert Mode"
        buttonWidth: 100
        firstSelected: root.menu.casual
        secondSelected: root.menu.expert
        onPressed: index => root.menu.chooseMode(index)
    }

    PlainText {
        x: 20
        topPadding: 5
        bottomPadding: 15
        text: root.menu.summary
        size: 12
        color: Theme.grey
    }

    SwitchSettingsItem {
        text: "Show mistakes"
        value: root.viewModel.showMistakes
        onChangeRequested: value => root.viewModel.toggleShowMistakes(value)
    }

    Item { width: 1; height: 18 }

    SwitchSettingsItem {
        text: "Show timer"
        value: root.viewModel.showTimer
        onChangeRequested: value => root.viewModel.toggleShowTimer(value)
    }
}
