import QtQuick
import PuzzleHall.Ui

// Says that something is under way, for however long.
Arc {
    id: root

    implicitWidth: 36
    implicitHeight: 36
    color: Theme.primary
    lineWidth: 4
    fraction: 0.7

    Accessible.role: Accessible.Indicator
    Accessible.name: "Loading"

    RotationAnimator on rotation {
        from: 0
        to: 360
        duration: 1000
        loops: Animation.Infinite
        running: root.visible
    }
}
