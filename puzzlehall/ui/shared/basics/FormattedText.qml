import QtQuick

// One of the module's own fixed texts, with <b>, <i>, <br> and at most one link, which the text
// places by writing "%1". Never give it text from outside.
PlainText {
    id: root

    property string markup
    property string linkText

    signal linkClicked

    textFormat: Text.RichText
    text: markup.replace("%1", `<a href="link" style="color: ${Theme.blue}; font-weight: bold;`
                               + ` text-decoration: none">${linkText}</a>`)
    activeFocusOnTab: linkText !== ""
    onLinkActivated: linkClicked()

    Keys.onReturnPressed: linkClicked()
    Keys.onSpacePressed: linkClicked()

    Accessible.role: linkText === "" ? Accessible.StaticText : Accessible.Link
    Accessible.name: text.replace(/<br>/g, "\n").replace(/<[^>]*>/g, "")
    Accessible.onPressAction: linkClicked()

    HoverHandler {
        cursorShape: root.hoveredLink === "" ? Qt.ArrowCursor : Qt.PointingHandCursor
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -3
        visible: root.activeFocus
        radius: Theme.cornerRadius
        color: "transparent"
        border.color: Theme.navy
        border.width: 2
    }
}
