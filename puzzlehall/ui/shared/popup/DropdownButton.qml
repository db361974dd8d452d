import QtQuick

// Shows the current choice, and asks for a `ChoiceMenu`. `page` is the root item of its screen.
OutlinedButton {
    id: root

    required property Item page

    signal menuRequested(rect anchor)

    rightPadding: 36
    horizontalAlignment: Text.AlignLeft
    onClicked: menuRequested(mapToItem(page, 0, height, width, height))

    Accessible.role: Accessible.ComboBox

    Icon {
        anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
        name: "arrow_drop_down"
        color: root.textColor
    }
}
