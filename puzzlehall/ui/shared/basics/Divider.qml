import QtQuick

// A thin line through the middle of the room that it is given.
Item {
    id: root

    property bool vertical: false
    property color color: Theme.hairline
    // Room left free at each end of the line.
    property real indent: 0

    implicitWidth: 16
    implicitHeight: 16

    Rectangle {
        anchors.centerIn: parent
        width: root.vertical ? 1 : root.width - 2 * root.indent
        height: root.vertical ? root.height - 2 * root.indent : 1
        color: root.color
    }
}
