import QtQuick

// A player beside two lines of text, the second of which ends in a link.
Row {
    id: root

    property alias picture: player.picture
    property alias title: title.text
    property alias lead: lead.text
    property alias linkText: link.text

    signal linkClicked

    spacing: 12

    Illustration {
        id: player
    }

    Column {
        anchors.verticalCenter: parent.verticalCenter
        topPadding: 8

        PlainText {
            id: title

            size: 16
            weight: Font.Bold
        }

        Row {
            PlainText {
                id: lead

                anchors.verticalCenter: parent.verticalCenter
            }

            Link {
                id: link

                verticalPadding: 6
                onClicked: root.linkClicked()
            }
        }
    }
}
