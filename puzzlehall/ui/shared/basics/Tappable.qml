import QtQuick
import QtQuick.Templates as T

// What every button, row and tile is made from: it takes taps, Space and Enter, gives feedback,
// and is known to assistive tools by its `text`, which it does not draw.
T.AbstractButton {
    id: root

    property color color: "transparent"
    property color tint: Theme.black
    property real radius: 0

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    focusPolicy: Qt.TabFocus
    hoverEnabled: true

    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    Accessible.role: Accessible.Button
    Accessible.name: text

    background: Rectangle {
        color: root.color
        radius: root.radius

        Highlight {
            anchors.fill: parent
            control: root
            tint: root.tint
            radius: root.radius
        }
    }
}
