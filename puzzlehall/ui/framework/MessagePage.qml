import QtQuick
import PuzzleHall.Presentation

Rectangle {
    id: root

    required property MessageScreen screen

    color: Theme.page

    PlainText {
        anchors { fill: parent; margins: 16 }
        text: root.screen.message
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
