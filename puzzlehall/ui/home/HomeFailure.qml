import QtQuick
import PuzzleHall.Presentation

// Stands in for the whole home screen when its load has failed.
Item {
    id: root

    required property StartScreen screen

    implicitHeight: notice.y + notice.height + 16

    HomeNotice {
        id: notice

        anchors.horizontalCenter: parent.horizontalCenter
        y: 48
        width: Math.min(root.width - 32, 480)
        title: "Something went wrong"
        message: "We couldn’t load the puzzles."
        onRetryClicked: root.screen.load()
    }
}
