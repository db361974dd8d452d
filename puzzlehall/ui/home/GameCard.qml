import QtQuick

// A game, all of whose card is one button. Its `text` is the title.
Tappable {
    id: root

    required property string subtitle
    required property string actionLabel
    required property var picture

    implicitHeight: 140
    color: Theme.white
    radius: Theme.cornerRadius

    Accessible.description: `${subtitle}. ${actionLabel}`

    Shadow {
        radius: root.radius
    }

    Illustration {
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        height: Math.min(120, (root.width - column.x - column.width - 16) * 120 / 140)
        picture: root.picture
    }

    Column {
        id: column

        anchors.verticalCenter: parent.verticalCenter
        x: 20

        PlainText {
            text: root.text
            size: 20
            weight: Font.Bold
            color: Theme.navy

            Accessible.ignored: true
        }

        PlainText {
            topPadding: 2
            bottomPadding: 16
            text: root.subtitle
            color: Theme.grey
        }

        Rectangle {
            width: action.width + 28
            height: 36
            radius: Theme.cornerRadius
            color: "transparent"
            border.color: Theme.blue

            PlainText {
                id: action

                anchors.centerIn: parent
                text: root.actionLabel
                weight: Font.Bold
                color: Theme.blue
            }
        }
    }
}
