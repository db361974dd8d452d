import QtQuick
import PuzzleHall.Presentation

Card {
    id: root

    required property StartScreen screen

    implicitHeight: tiles.y + tiles.height + strip.height
    radius: 0

    CardHeading {
        x: 16
        y: 20
        text: "RECENT PUZZLES"
    }

    PuzzleScroller {
        id: tiles

        y: 40
        width: root.width
        screen: root.screen
    }

    Illustration {
        id: strip

        anchors.bottom: parent.bottom
        width: root.width
        picture: SvgConstants.cta_bg
        stretch: true
    }

    ArchivePrompt {
        anchors.bottom: parent.bottom
        x: 12
        scale: Math.min(1, (root.width - 2 * x) / width)
        transformOrigin: Item.BottomLeft
        onLinkClicked: root.screen.openArchive()
    }
}
