import QtQuick

// The scrolling column of a developer screen. Its children take their width from `parent.width`.
Scroller {
    id: root

    default property alias rows: column.data

    contentHeight: column.height

    Column {
        id: column

        x: (root.width - width) / 2
        width: Math.min(root.width - 32, 640)
        bottomPadding: 24
        spacing: 8
    }
}
