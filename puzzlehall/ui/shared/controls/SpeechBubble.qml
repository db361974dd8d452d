import QtQuick

// A tip in a box that points at its speaker. The text is given as `FormattedText` takes it.
Item {
    id: root

    enum BoxSide { None, Left, Right }

    property int side: SpeechBubble.None
    property alias markup: tip.markup
    property alias linkText: tip.linkText

    signal linkClicked

    implicitHeight: tip.implicitHeight + 2 * tip.y

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: root.side === SpeechBubble.Left ? 9 : 0
        anchors.rightMargin: root.side === SpeechBubble.Right ? 8 : 0
        radius: 4
        color: Theme.white
        border.color: Theme.lightGrey

        FormattedText {
            id: tip

            x: 9
            y: 9
            width: parent.width - 2 * x
            onLinkClicked: root.linkClicked()
        }
    }

    // Drawn pointing left. Its base covers the box's border, so that it opens into the box.
    Canvas {
        x: root.side === SpeechBubble.Left ? 0 : root.width - width
        anchors.verticalCenter: parent.verticalCenter
        width: 10
        height: 16
        visible: root.side !== SpeechBubble.None
        rotation: root.side === SpeechBubble.Right ? 180 : 0
        onPaint: {
            const pen = getContext("2d");
            pen.reset();
            pen.moveTo(width, 0);
            pen.lineTo(0, height / 2);
            pen.lineTo(width, height);
            pen.fillStyle = Theme.white;
            pen.fill();
            pen.strokeStyle = Theme.lightGrey;
            pen.stroke();
        }
    }
}
