import QtQuick

// A switch row of the gameplay-settings menu.
SwitchRow {
    width: parent.width
    leftPadding: 20
    rightPadding: 16
    radius: 0
}
