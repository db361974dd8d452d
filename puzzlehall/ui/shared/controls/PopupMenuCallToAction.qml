import QtQuick

// A block in a popup menu that cannot be chosen itself: a message over a button.
Item {
    id: root

    required property string message
    required property string buttonLabel
    property string title
    property bool includeDivider: true

    signal buttonClicked

    implicitWidth: 280
    implicitHeight: Math.max(48, column.height)

    Column {
        id: column

        x: 16
        width: root.width - 32
        bottomPadding: 4

        Divider {
            width: parent.width
            visible: root.includeDivider
            indent: 29
            color: Theme.grey
        }

        Item { width: 1; height: 8 }

        PlainText {
            width: parent.width
            visible: text !== ""
            text: root.title
            weight: Font.Bold
            color: Theme.black
            bottomPadding: 4
        }

        PlainText {
            width: parent.width
            visible: text !== ""
            text: root.message
            color: Theme.black
        }

        Item { width: 1; height: 4 }

        // The button sits in a touch target of the usual height.
        Item {
            width: parent.width
            height: 48

            FilledButton {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                text: root.buttonLabel
                onClicked: root.buttonClicked()
            }
        }
    }
}
