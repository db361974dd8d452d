import QtQuick

// Whose statistics these are.
Rectangle {
    id: root

    required property string name
    // The whole line; empty when the date is not known.
    required property string since

    implicitHeight: lines.height + 2 * lines.y
    color: Theme.page

    Column {
        id: lines

        x: 16
        y: 16
        width: root.width - 2 * x

        PlainText {
            width: parent.width
            text: root.name
            size: 18
            weight: Font.Bold
            color: Theme.darkGrey
            horizontalAlignment: Text.AlignLeft
            lineHeightMode: Text.FixedHeight
            lineHeight: 26
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        PlainText {
            width: parent.width
            visible: root.since !== ""
            text: root.since
            color: Theme.darkGrey
        }
    }
}
