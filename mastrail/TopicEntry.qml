import QtQuick
import QtQuick.Templates as T

// A topic's round logo over its short name.
T.AbstractButton {
    id: root

    required property url logo
    required property url placeholder
    required property bool darkMode
    required property color ink

    width: 14 + circle.width
    focusPolicy: Qt.TabFocus
    opacity: down ? 0.6 : 1

    Accessible.role: Accessible.Button
    Accessible.name: text

    // Rings that thin out over the blur's width make the soft shadow.
    Repeater {
        model: root.darkMode ? 0 : 8

        Rectangle {
            required property int index

            anchors { centerIn: circle; verticalCenterOffset: 3 }
            width: circle.width - 4 + 4 * index
            height: width
            radius: width / 2
            color: "#E0E0E0"
            opacity: 0.08
        }
    }

    Rectangle {
        id: circle

        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 44
        height: 44
        radius: 22
        color: "white"
        border.color: "#E0E0E0"

        Image {
            anchors.fill: picture
            source: root.placeholder
            opacity: 1 - picture.opacity
            mipmap: true
        }

        Image {
            id: picture

            anchors.centerIn: parent
            width: 32
            height: 32
            source: root.logo
            sourceSize.height: 96
            fillMode: Image.PreserveAspectFit
            mipmap: true
            opacity: status === Image.Ready ? 1 : 0

            Behavior on opacity {
                NumberAnimation { duration: 300 }
            }
        }
    }

    Text {
        anchors { top: circle.bottom; topMargin: 2; horizontalCenter: circle.horizontalCenter }
        width: root.width - 4
        text: root.text
        textFormat: Text.PlainText
        color: root.ink
        font { family: root.font.family; pixelSize: 10 }
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        maximumLineCount: 1

        Accessible.ignored: true
    }
}
