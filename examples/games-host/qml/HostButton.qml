import QtQuick
import QtQuick.Templates as T

// The host's own controls are built on templates, which leaves the choice of a style to the module.
T.Button {
    id: button

    property color tint: Colours.accent

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: 40
    horizontalPadding: 18
    opacity: enabled ? 1 : 0.4
    font.pixelSize: 14

    contentItem: PlainLabel {
        text: button.text
        color: button.flat ? button.tint : "white"
        font.pixelSize: button.font.pixelSize
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: 4
        color: button.tint
        opacity: button.flat ? (button.down || button.visualFocus ? 0.15 : 0)
                             : (button.down || button.visualFocus ? 0.8 : 1)
    }
}
