import QtQuick

Card {
    id: root

    signal guideClicked

    implicitHeight: 124

    PlayerPrompt {
        anchors.centerIn: parent
        // Shrinks to fit the narrowest phones.
        scale: Math.min(1, (root.width - 8) / width)
        picture: SvgConstants.person_in_blue
        title: "New to crosswords?"
        lead: "Read our "
        linkText: "getting started guide"
        onLinkClicked: root.guideClicked()
    }
}
