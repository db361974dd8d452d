import QtQuick

// Says why there is nothing to play, and offers another try.
Card {
    id: root

    required property string title
    required property string message

    signal retryClicked

    implicitHeight: column.height + 2 * column.y

    Column {
        id: column

        x: 24
        y: 24
        width: root.width - 2 * x
        spacing: 12

        Illustration {
            anchors.horizontalCenter: parent.horizontalCenter
            picture: SvgConstants.tour_guide_look_right
        }

        PlainText {
            width: parent.width
            text: root.title
            size: 20
            weight: Font.Bold
            color: Theme.navy
            horizontalAlignment: Text.AlignHCenter
        }

        PlainText {
            width: parent.width
            bottomPadding: 4
            text: root.message
            color: Theme.grey
            horizontalAlignment: Text.AlignHCenter
        }

        FilledButton {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Try again"
            onClicked: root.retryClicked()
        }
    }
}
