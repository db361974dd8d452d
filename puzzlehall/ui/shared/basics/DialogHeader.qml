import QtQuick

// The band at the top of a dialog, with its title and a close button.
Rectangle {
    id: root

    property string title

    signal closeClicked

    implicitHeight: 50
    radius: Theme.cornerRadius
    color: Theme.band

    // Squares the lower corners.
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: root.radius
        color: root.color
    }

    PlainText {
        anchors { left: parent.left; leftMargin: 20; right: close.left }
        anchors.verticalCenter: parent.verticalCenter
        text: root.title
        size: 16
        weight: Font.Bold
        color: Theme.black
        wrapMode: Text.NoWrap
        elide: Text.ElideRight

        Accessible.role: Accessible.Heading
    }

    IconButton {
        id: close

        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        text: "Close"
        iconName: "close"
        onClicked: root.closeClicked()
    }
}
