import QtQuick

// The raised button of a screen's main action.
TextButton {
    id: root

    horizontalPadding: 16
    color: enabled ? Theme.blue : Theme.hairline
    textColor: Theme.white

    Shadow {
        visible: root.enabled
        radius: root.radius
    }

    // The usual focus ring is hard to see on blue, so a second one stands outside.
    Rectangle {
        anchors.fill: parent
        anchors.margins: -4
        visible: root.visualFocus
        radius: root.radius + 4
        color: "transparent"
        border.color: Theme.navy
        border.width: 2
    }
}
