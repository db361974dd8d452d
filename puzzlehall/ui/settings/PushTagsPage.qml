import QtQuick
import PuzzleHall.Presentation

Rectangle {
    id: root

    required property TestOptionsNotificationSegmentsScreen screen

    color: Theme.white

    CrosswordAppBar {
        id: appBar
    }

    SettingsList {
        anchors { fill: parent; topMargin: appBar.height }

        Repeater {
            model: root.screen.tags

            PlainText {
                required property string modelData

                width: parent?.width ?? 0
                topPadding: 16
                bottomPadding: 16
                leftPadding: 44
                text: modelData
                size: 12

                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "label"
                    color: Theme.grey
                }
            }
        }
    }
}
