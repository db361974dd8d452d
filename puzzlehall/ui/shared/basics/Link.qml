import QtQuick

// Blue text that leads somewhere. It is as large as its text, so that it can sit in a sentence.
Tappable {
    id: root

    property color textColor: Theme.blue
    property int size: 14
    property int weight: Font.Bold
    property bool underline: true

    radius: 2
    tint: textColor

    Accessible.role: Accessible.Link

    contentItem: PlainText {
        text: root.text
        size: root.size
        weight: root.weight
        color: root.textColor
        font.underline: root.underline
        verticalAlignment: Text.AlignVCenter

        Accessible.ignored: true
    }
}
