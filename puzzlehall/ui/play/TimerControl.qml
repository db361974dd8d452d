import QtQuick
import QtQuick.Layouts
import PuzzleHall.Presentation

// The toolbar's clock with its pause button, or the button that brings the clock back.
RowLayout {
    id: root

    required property PuzzleScreenVM viewModel

    spacing: 0

    PlainText {
        id: time

        Layout.leftMargin: 20
        // As wide as the widest digits, so that the buttons stand still while the clock runs.
        Layout.preferredWidth: Math.ceil(widest.advanceWidth)
        visible: root.viewModel.showTimer
        text: root.viewModel.formattedDuration
        color: Theme.blue
        wrapMode: Text.NoWrap

        TextMetrics {
            id: widest

            font: time.font
            text: time.text.replace(/\d/g, "0")
        }
    }

    IconButton {
        Layout.preferredWidth: 32
        visible: root.viewModel.showTimer
        enabled: root.viewModel.started
        text: root.viewModel.paused ? "Resume" : "Pause"
        iconName: root.viewModel.paused ? "play_circle_outline" : "pause_circle_outline"
        iconColor: Theme.blue
        onClicked: root.viewModel.togglePause()
    }

    TextButton {
        Layout.leftMargin: root.viewModel.showTimer ? 0 : 12
        Layout.fillWidth: true
        Layout.maximumWidth: Math.ceil(implicitWidth)
        text: root.viewModel.showTimer ? "Turn off timer" : "Turn on timer"
        iconName: root.viewModel.showTimer ? "" : "timer"
        size: 12
        // On the narrowest phones the label takes two lines.
        wrapMode: Text.WordWrap
        horizontalPadding: 4
        onClicked: root.viewModel.toggleShowTimer(!root.viewModel.showTimer)
    }

    Item { Layout.fillWidth: true }
}
