import QtQuick

// A scrolling area that follows the keyboard focus.
Flickable {
    id: root

    readonly property Item focused: Window.activeFocusItem

    function holds(item: Item): bool {
        return item !== null && (item === contentItem || holds(item.parent));
    }

    boundsBehavior: Flickable.StopAtBounds
    clip: true

    onFocusedChanged: {
        if (!holds(focused))
            return;
        const box = contentItem.mapFromItem(focused, 0, 0, focused.width, focused.height);
        contentX = Math.min(box.x, Math.max(contentX, box.x + box.width - width));
        contentY = Math.min(box.y, Math.max(contentY, box.y + box.height - height));
    }
}
