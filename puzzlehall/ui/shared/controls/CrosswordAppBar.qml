import QtQuick

// The app-bar slot of a screen. It is empty: the bar that the player sees is part of the body.
Item {
    // The height of the device's status bar, where the module's item reaches beneath it.
    property real topInset: 0

    width: parent?.width ?? 0
    implicitHeight: topInset + 1
}
