import QtQuick
import PuzzleHall.Presentation

Item {
    id: root

    required property SaveThisGameDialog screen

    DialogFrame {
        label: header.title
        preferredWidth: 356

        Column {
            id: column

            readonly property real contentWidth: width - 2 * 24

            width: parent.width
            height: 350
            // The rows spread evenly, with the same room below the last.
            spacing: (height - header.height - message.height - create.height - signIn.height
                      - decline.height) / 5

            DialogHeader {
                id: header

                width: parent.width
                title: "Save this game?"
                onCloseClicked: root.screen.onClose()
            }

            PlainText {
                id: message

                anchors.horizontalCenter: parent.horizontalCenter
                width: column.contentWidth
                text: "To save your progress, create a free account."
                horizontalAlignment: Text.AlignHCenter
            }

            FilledButton {
                id: create

                anchors.horizontalCenter: parent.horizontalCenter
                width: column.contentWidth
                text: "Create free account"
                onClicked: root.screen.onCreateAccount()
            }

            Tappable {
                id: signIn

                anchors.horizontalCenter: parent.horizontalCenter
                padding: 6
                radius: Theme.cornerRadius
                text: "Already have an account? Sign in"
                onClicked: root.screen.onSignIn()

                contentItem: FormattedText {
                    markup: `Already have an account?<br><b style="color: ${Theme.blue}">Sign in</b>`
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.NoWrap

                    Accessible.ignored: true
                }
            }

            OutlinedButton {
                id: decline

                anchors.horizontalCenter: parent.horizontalCenter
                width: column.contentWidth
                text: "No thanks"
                outlineColor: Theme.grey
                onClicked: root.screen.onNoThanks()
            }
        }
    }
}
