import QtQuick

// An entry of the footer, with the bullet that parts it from the next.
Row {
    id: root

    property alias text: link.text
    property alias hasBullet: bullet.visible

    signal clicked

    spacing: 8

    Link {
        id: link

        verticalPadding: 4
        size: 12
        weight: Font.Normal
        textColor: Theme.darkGrey
        underline: false
        onClicked: root.clicked()
    }

    PlainText {
        id: bullet

        y: link.topPadding
        text: "•"
        size: 12
        color: Theme.grey

        Accessible.ignored: true
    }
}
