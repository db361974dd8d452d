import QtQuick

// The white, framed button of a secondary action.
TextButton {
    id: root

    property color outlineColor: Theme.lightGrey

    horizontalPadding: 16
    color: Theme.white
    textColor: Theme.darkGrey

    Rectangle {
        anchors.fill: parent
        visible: !root.visualFocus
        radius: root.radius
        color: "transparent"
        border.color: root.outlineColor
    }
}
