import QtQuick

Card {
    id: root

    signal guideClicked

    implicitHeight: 116

    PlayerPrompt {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        // Shrinks to fit the narrowest phones.
        scale: Math.min(1, (root.width - 16) / width)
        transformOrigin: Item.Bottom
        picture: SvgConstants.person_in_blue
        title: "New to crosswords?"
        lead: "Read our "
        linkText: "getting started guide"
        onLinkClicked: root.guideClicked()
    }
}
