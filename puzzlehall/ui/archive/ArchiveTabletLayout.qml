import QtQuick
import PuzzleHall.Presentation

// A centred card with the heading and the filters above the list or, in a wide window, the grid.
Item {
    id: root

    required property ArchiveScreen screen
    required property Item page
    // An `ArchivePager.Layout`: `TabletList` or `Grid`.
    required property int layout

    Illustration {
        height: 200
        picture: SvgConstants.amoeba_upper_left
    }

    Card {
        x: Math.round((root.width - width) / 2)
        y: 30
        width: Math.round(root.width * 4 / 6)
        height: root.height - y - 8

        ArchiveHeader {
            id: header

            width: parent.width
            screen: root.screen
            page: root.page
        }

        Loader {
            anchors { fill: parent; topMargin: header.height }
            sourceComponent: root.layout === ArchivePager.Grid ? grid : list
        }
    }

    Component {
        id: list

        ArchiveList {
            screen: root.screen
            layout: ArchivePager.TabletList
        }
    }

    Component {
        id: grid

        ArchiveGrid { screen: root.screen }
    }
}
