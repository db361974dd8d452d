import QtQuick

// The title strip of a list. It is as wide as its parent.
Rectangle {
    id: root

    required property string title

    width: parent?.width ?? 0
    implicitHeight: label.implicitHeight
    color: Theme.band

    PlainText {
        id: label

        width: root.width
        padding: 16
        // A fixed line height puts all its leading below the glyphs; half belongs above.
        topPadding: 18
        bottomPadding: 14
        text: root.title
        size: 18
        weight: Font.Bold
        color: Theme.darkGrey
        lineHeightMode: Text.FixedHeight
        lineHeight: 26

        Accessible.role: Accessible.Heading
    }
}
