import QtQuick

// A centred title between the blocks of a list. On a tablet its strip takes the middle third.
Item {
    id: root

    required property string title
    property bool tablet: false

    width: parent?.width ?? 0
    implicitHeight: label.implicitHeight

    Rectangle {
        anchors.fill: label
        color: Theme.page
    }

    PlainText {
        id: label

        anchors.horizontalCenter: parent.horizontalCenter
        width: root.tablet ? root.width / 3 : root.width
        padding: 16
        text: root.title
        size: 16
        weight: Font.Bold
        color: Theme.darkGrey
        horizontalAlignment: Text.AlignHCenter

        Accessible.role: Accessible.Heading
    }
}
