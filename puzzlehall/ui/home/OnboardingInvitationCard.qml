import QtQuick

Rectangle {
    id: root

    signal declined
    signal accepted

    implicitHeight: 128
    radius: Theme.cornerRadius
    color: Theme.band
    border.color: Theme.paleBlue

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 1 }
        spacing: 20

        Illustration {
            height: 112
            picture: SvgConstants.tour_guide_look_right
        }

        Column {
            topPadding: 12
            spacing: 16

            Flow {
                width: Math.min(welcome.width + question.width + 1, root.width - 126)

                PlainText {
                    id: welcome

                    text: "Welcome aboard! "
                    size: 16
                    weight: Font.Bold
                }

                PlainText {
                    id: question

                    text: "Would you like a tour?"
                    size: 16
                }
            }

            Row {
                spacing: 12

                OutlinedButton {
                    text: "No Thanks"
                    onClicked: root.declined()
                }

                FilledButton {
                    text: "Let’s Go!"
                    onClicked: root.accepted()
                }
            }
        }
    }
}
