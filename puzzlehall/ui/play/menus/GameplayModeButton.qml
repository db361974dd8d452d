import QtQuick
import PuzzleHall.Presentation

// The mode that puzzles start in, and the button that changes it, for the home screen's today card.
Row {
    id: root

    required property BaseView view
    // The `GameplayMode` that the screen knows of.
    required property int mode

    GameplayModeControl {
        id: control

        mode: root.mode
    }

    PlainText {
        anchors.verticalCenter: parent.verticalCenter
        text: control.label
        size: 18
        weight: Font.Bold
        color: Theme.blue
    }

    PopupUnpaddedMenuButton {
        text: "Show gameplay settings"
        iconName: "settings"
        iconColor: Theme.blue
        onMenuRequested: anchor => control.openMenu(root.view, anchor)
    }
}
