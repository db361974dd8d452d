import QtQuick

// A question of the operating system, which covers the app until it is answered.
Rectangle {
    id: dialog

    required property string text
    required property var choices

    signal chosen(int index)

    anchors.fill: parent
    color: "#99000000"

    MouseArea {
        anchors.fill: parent
    }

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 64, 340)
        height: column.height + 48
        radius: 28
        color: "#f4f3fa"

        Column {
            id: column

            anchors.centerIn: parent
            width: parent.width - 48
            spacing: 6

            Text {
                width: parent.width
                bottomPadding: 16
                text: dialog.text
                color: "#1b1b21"
                font { family: "Inter"; pixelSize: 18 }
                lineHeight: 1.2
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }

            Repeater {
                model: dialog.choices

                Rectangle {
                    id: choice

                    required property int index
                    required property string modelData

                    width: column.width
                    height: 52
                    radius: 12
                    color: area.pressed ? "#b9c6f5" : "#dbe1ff"
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData

                    Text {
                        anchors.centerIn: parent
                        text: choice.modelData
                        color: "#14214d"
                        font { family: "Inter"; pixelSize: 15; weight: Font.Medium }
                    }

                    MouseArea {
                        id: area

                        anchors.fill: parent
                        onClicked: dialog.chosen(choice.index)
                    }
                }
            }
        }
    }
}
