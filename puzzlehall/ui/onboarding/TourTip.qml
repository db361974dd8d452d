import QtQuick

// The tour guide and what she says.
Item {
    id: root

    property alias markup: bubble.markup
    property alias linkText: bubble.linkText
    property bool guideOnRight: false

    signal linkClicked

    implicitHeight: Math.max(guide.height, bubble.height)

    Illustration {
        id: guide

        anchors.verticalCenter: parent.verticalCenter
        x: root.guideOnRight ? root.width - width : 0
        picture: root.guideOnRight ? SvgConstants.tour_guide_look_left
                                   : SvgConstants.tour_guide_look_right
    }

    SpeechBubble {
        id: bubble

        anchors.verticalCenter: parent.verticalCenter
        x: root.guideOnRight ? 0 : root.width - width
        width: root.width - guide.width - 4
        side: root.guideOnRight ? SpeechBubble.Right : SpeechBubble.Left
        onLinkClicked: root.linkClicked()
    }
}
