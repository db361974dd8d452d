import QtQuick

// An icon button that asks for a popup menu. `page` is the root item of the screen it stands on.
IconButton {
    required property Item page
    property point offset: Qt.point(0, 48)

    // `anchor` is what a `PopupMenu` is made with.
    signal menuRequested(rect anchor)

    text: "Show menu"
    onClicked: menuRequested(mapToItem(page, offset.x, offset.y, width, height))
}
