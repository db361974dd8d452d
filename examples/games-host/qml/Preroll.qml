import QtQuick

Rectangle {
    id: preroll

    required property int secondsLeft

    signal skipped

    color: "black"

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width, 560)
        spacing: 12

        Advert {
            width: parent.width
            height: Math.min(width * 9 / 16, preroll.height - 64)
        }
        Item {
            width: parent.width
            height: skip.height

            PlainLabel {
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: 18
                text: "Your puzzle starts in " + preroll.secondsLeft
                color: "white"
                visible: preroll.secondsLeft > 0
            }
            HostButton {
                id: skip
                anchors.right: parent.right
                text: "Skip ad"
                flat: true
                tint: "white"
                onClicked: preroll.skipped()
            }
        }
    }
}
