import QtQuick
import PuzzleHall.Presentation

// The archive's puzzles in four columns.
GridView {
    id: root

    required property ArchiveScreen screen
    readonly property ArchivePager pager:
        screen.viewModel.setupPagingController(ArchivePager.Grid, root)
    readonly property int rowSpacing: 20

    model: pager
    currentIndex: -1
    cellWidth: Math.floor(width / 4)
    cellHeight: Math.round(cellWidth / 1.5) + rowSpacing
    clip: true

    delegate: Item {
        id: cell

        required property int index
        required property var puzzle

        width: root.cellWidth
        height: root.cellHeight

        Component.onCompleted: root.pager.onRowShown(index)

        ArchiveGridItem {
            anchors { fill: parent; topMargin: root.rowSpacing }
            visible: !puzzle.filler
            puzzle: cell.puzzle
            onClicked: root.screen.play(puzzle)
            onVisualFocusChanged:
                if (visualFocus) root.positionViewAtIndex(cell.index, GridView.Contain)
        }
    }

    footer: PagingFooter {
        width: root.width
        pager: root.pager
        // An empty grid still has its row of fillers.
        room: root.height - (root.pager.empty ? 2 * root.cellHeight : 0)
    }

    Accessible.role: Accessible.List
}
