import QtQuick
import QtQuick.Templates as T

// Shows that a button is hovered, pressed or has the keyboard focus.
Rectangle {
    required property T.AbstractButton control
    property color tint: Theme.black

    color: Qt.rgba(tint.r, tint.g, tint.b, control.down ? 0.16 : control.hovered ? 0.06 : 0)
    visible: control.enabled && (control.down || control.hovered || control.visualFocus)
    border.color: Theme.navy
    border.width: control.visualFocus ? 2 : 0
}
