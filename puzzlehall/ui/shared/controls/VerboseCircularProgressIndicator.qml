import QtQuick

// A line of text over a spinner. The line wraps where the parent is too narrow for it.
Column {
    id: root

    property alias text: line.text

    width: parent?.width ?? 0
    padding: 16
    spacing: 16

    PlainText {
        id: line

        width: root.width - 2 * root.padding
        size: 16
        horizontalAlignment: Text.AlignHCenter
    }

    Spinner {
        anchors.horizontalCenter: parent.horizontalCenter
    }
}
