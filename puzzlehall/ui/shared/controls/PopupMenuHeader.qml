import QtQuick

// The first row of a popup menu: its title, and a button that asks to close the menu.
Rectangle {
    id: root

    required property string title

    signal closeClicked

    implicitWidth: 20 + label.implicitWidth + close.width
    implicitHeight: 48
    color: Theme.band

    PlainText {
        id: label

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
        iconSize: 18
        onClicked: root.closeClicked()
    }
}
