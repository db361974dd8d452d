import QtQuick

// The app-bar slot of a screen. It is empty: the bar that the player sees is part of the body.
Item {
    width: parent?.width ?? 0
    implicitHeight: 1
}
