import QtQuick
import PuzzleHall.Ui

// The small ring that shows how much of a puzzle is filled in.
Item {
    id: root

    // From 0 to 100.
    required property real percentage

    implicitWidth: 16
    implicitHeight: 16

    Accessible.role: Accessible.ProgressBar
    Accessible.name: "In progress"

    Rectangle {
        anchors.centerIn: parent
        width: 14
        height: 14
        radius: 7
        color: "transparent"
        border.color: Theme.lightGrey
        border.width: 2
    }

    Arc {
        anchors.centerIn: parent
        width: 16
        height: 16
        color: Theme.teal
        lineWidth: 4
        fraction: root.percentage / 100
    }
}
