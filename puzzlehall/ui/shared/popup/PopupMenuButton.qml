import QtQuick
import PuzzleHall.Ui

// An icon button that asks for a popup menu.
IconButton {
    id: root

    property point offset: Qt.point(0, 48)

    // `anchor` is what a `PopupMenu` is made with.
    signal menuRequested(rect anchor)

    function page(): Item {
        let item = root.parent;
        while (item && !(item instanceof ScreenItem))
            item = item.parent;
        return item;
    }

    text: "Show menu"
    onClicked: menuRequested(mapToItem(page(), offset.x, offset.y, width, height))
}
