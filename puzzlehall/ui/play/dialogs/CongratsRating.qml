import QtQuick

// The completion dialog's invitation to rate the app.
Item {
    id: root

    signal rateClicked

    implicitHeight: 225

    Illustration {
        anchors.fill: parent
        picture: SvgConstants.bottom_blob
        stretch: true

        Accessible.ignored: true
    }

    Row {
        anchors { centerIn: parent; verticalCenterOffset: 16 }
        spacing: Math.max(0, (root.width - 2 * 24 - invitation.width - finger.width) / 3)

        Column {
            id: invitation

            anchors.verticalCenter: parent.verticalCenter
            spacing: 12

            PlainText {
                text: "Enjoying\nyourself?"
                size: 16
                weight: Font.Bold
            }

            OutlinedButton {
                text: "Rate the app"
                textColor: Theme.black
                onClicked: root.rateClicked()
            }
        }

        Illustration {
            id: finger

            width: Math.min(implicitWidth, root.width - 2 * 24 - invitation.width)
            picture: SvgConstants.sparkly_foam_finger
        }
    }
}
