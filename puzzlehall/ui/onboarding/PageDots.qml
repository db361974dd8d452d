import QtQuick

// One dot for each page. The current page's dot jumps over the others to its place.
Item {
    id: root

    required property int count
    required property int current
    readonly property real pitch: 28

    signal dotClicked(int index)

    implicitWidth: count * pitch
    implicitHeight: 48

    Repeater {
        model: root.count

        Tappable {
            required property int index

            anchors.verticalCenter: root.verticalCenter
            x: index * root.pitch
            width: root.pitch
            height: 40
            radius: width / 2
            text: `Page ${index + 1}`
            onClicked: root.dotClicked(index)

            Rectangle {
                anchors.centerIn: parent
                width: 10
                height: 10
                radius: 5
                color: Theme.lightGrey
            }
        }
    }

    Rectangle {
        property real place: root.current

        x: place * root.pitch + (root.pitch - width) / 2
        y: (root.height - height) / 2 - 12 * Math.abs(Math.sin(Math.PI * place))
        width: 12
        height: 12
        radius: 6
        color: Theme.teal

        Behavior on place {
            NumberAnimation { duration: 250; easing.type: Easing.InOutQuad }
        }
    }
}
