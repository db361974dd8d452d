import QtQuick
import PuzzleHall.Presentation

// The view of a popup menu. Its children are the rows, which take their width from `parent.width`.
Item {
    id: root

    default property alias rows: column.data
    required property PopupMenu menu
    // The width that the widest row wants.
    property real contentWidth: 280
    property string label

    readonly property var shownRows:
        Array.from(column.visibleChildren).filter(child => !(child instanceof Repeater))
    readonly property real fullWidth: Math.min(menu.widthFor(contentWidth), width - 2 * menu.padding)
    readonly property real fullHeight: Math.min(column.height, height - 2 * menu.padding)
    readonly property point corner: menu.positionFor(Qt.size(fullWidth, fullHeight), Qt.size(width, height))
    property real progress

    onProgressChanged: {
        for (let row = 0; row < shownRows.length; ++row)
            shownRows[row].opacity = menu.rowOpacityAt(progress, shownRows.length, row);
    }

    NumberAnimation on progress {
        from: 0
        to: 1
        duration: 300
    }

    Card {
        x: root.corner.x + root.fullWidth - width
        y: root.corner.y
        width: root.fullWidth * root.menu.widthFactorAt(root.progress, root.shownRows.length)
        height: root.fullHeight * root.menu.heightFactorAt(root.progress, root.shownRows.length)
        opacity: root.menu.opacityAt(root.progress)
        elevation: 8

        Accessible.role: Accessible.PopupMenu
        Accessible.name: root.label

        // A tap on the sheet must not reach the barrier behind it, which would close the menu.
        MouseArea {
            anchors.fill: parent
        }

        Scroller {
            anchors.fill: parent
            contentHeight: column.height
            interactive: contentHeight > root.fullHeight

            Column {
                id: column

                anchors.right: parent.right
                width: root.fullWidth
                topPadding: root.menu.padding
                bottomPadding: root.menu.padding
            }
        }
    }
}
