import QtQuick

// One statistic under its picture, whose label names it.
Column {
    id: root

    required property var picture
    required property string value

    Accessible.role: Accessible.StaticText
    Accessible.name: `${picture.label}: ${value}`

    Illustration {
        width: root.width
        height: 60
        picture: root.picture
    }

    PlainText {
        width: root.width
        topPadding: 4
        text: root.value
        size: 28
        weight: Font.Bold
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit

        Accessible.ignored: true
    }

    PlainText {
        width: root.width
        text: root.picture.label
        horizontalAlignment: Text.AlignHCenter

        Accessible.ignored: true
    }
}
