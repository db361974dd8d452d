import QtQuick
import PuzzleHall.Presentation

Item {
    id: root

    required property RouteScreen screen

    DialogFrame {
        label: title.text

        PlainText {
            id: title

            width: parent.width
            padding: 24
            bottomPadding: 16
            text: "System notifications disabled"
            size: 18
            weight: Font.Bold
        }

        PlainText {
            width: parent.width
            leftPadding: 24
            rightPadding: 24
            text: "Go to your device settings to enable system notifications."
        }

        Item {
            width: parent.width
            height: 60

            TextButton {
                anchors { right: parent.right; bottom: parent.bottom; margins: 8 }
                width: 64
                text: "OK"
                onClicked: root.screen.close()
            }
        }
    }
}
