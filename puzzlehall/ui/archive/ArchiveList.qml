import QtQuick
import PuzzleHall.Presentation

// The archive's puzzles, one under the other.
ListView {
    id: root

    required property ArchiveScreen screen
    // An `ArchivePager.Layout`.
    required property int layout
    readonly property ArchivePager pager: screen.viewModel.setupPagingController(layout, root)

    model: pager
    currentIndex: -1
    clip: true

    delegate: ArchiveListTile {
        required property int index

        width: root.width
        onClicked: root.screen.play(puzzle)
        onVisualFocusChanged: if (visualFocus) root.positionViewAtIndex(index, ListView.Contain)

        Component.onCompleted: root.pager.onRowShown(index)
    }

    footer: PagingFooter {
        width: root.width
        pager: root.pager
        room: root.height - (root.headerItem?.height ?? 0)
    }

    Accessible.role: Accessible.List
}
