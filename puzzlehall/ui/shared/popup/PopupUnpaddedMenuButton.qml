import QtQuick

// The button of a menu in the `Unpadded` style: its icon, with 8 of room on every side.
PopupMenuButton {
    implicitWidth: iconSize + 2 * padding
    implicitHeight: iconSize + 2 * padding
    padding: 8
}
