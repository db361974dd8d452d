import QtQuick
import PuzzleHall.Presentation

// The archive's heading and its filter bar.
Column {
    id: root

    required property ArchiveScreen screen
    required property Item page

    ListHeading { title: "Puzzle Archives" }

    ListFilter {
        width: root.width
        screen: root.screen
        page: root.page
    }
}
