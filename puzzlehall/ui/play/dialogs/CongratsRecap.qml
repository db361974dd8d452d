import QtQuick
import PuzzleHall.Presentation

// The solving time and the trophy, over what the player can do next.
Item {
    id: root

    required property CongratsDialog dialog
    required property real backgroundTop
    readonly property real buttonWidth: Math.min(311, width - 32)

    implicitHeight: column.height

    Illustration {
        anchors { fill: parent; topMargin: root.backgroundTop }
        picture: SvgConstants.big_blob
        stretch: true

        Accessible.ignored: true
    }

    Column {
        id: column

        width: parent.width
        spacing: 12

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Math.max(0, (root.width - result.width - trophy.width) / 3)

            Item {
                id: result

                width: Math.max(190, timeBox.width + 16)
                height: 140

                Illustration {
                    anchors.fill: parent
                    picture: SvgConstants.static_confetti

                    Accessible.ignored: true
                }

                PlainText {
                    id: solved

                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 25
                    text: "You solved\nthe puzzle in:"
                    size: 16
                    weight: Font.Bold
                    horizontalAlignment: Text.AlignHCenter
                }

                Rectangle {
                    id: timeBox

                    anchors { horizontalCenter: parent.horizontalCenter; top: solved.bottom; topMargin: 8 }
                    width: time.width + 19
                    height: time.height + 12
                    radius: 6
                    color: Theme.darkGrey
                    border { color: Theme.white; width: 2 }

                    PlainText {
                        id: time

                        // The letter spacing also follows the last digit.
                        anchors { centerIn: parent; horizontalCenterOffset: 2 }
                        text: root.dialog.completionTime
                        size: 28
                        weight: Font.Bold
                        color: Theme.white
                        font.letterSpacing: 5
                    }
                }
            }

            Illustration {
                id: trophy

                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(110, root.width - result.width - 16)
                picture: SvgConstants.just_trophy
            }
        }

        PlainText {
            width: parent.width
            visible: text !== ""
            text: root.dialog.message
            size: 21
            weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
        }

        FilledButton {
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.buttonWidth
            text: root.dialog.accountButtonText
            onClicked: root.dialog.onAccountButton()
        }

        OutlinedButton {
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.buttonWidth
            text: "Play another"
            textColor: Theme.text
            onClicked: root.dialog.onPlayAnother()
        }

        Link {
            anchors.horizontalCenter: parent.horizontalCenter
            verticalPadding: 10
            text: "Share your win on social"
            onClicked: root.dialog.onShare()
        }
    }
}
