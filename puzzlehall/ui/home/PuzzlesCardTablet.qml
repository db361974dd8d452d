import QtQuick
import PuzzleHall.Presentation

Card {
    id: root

    required property StartScreen screen
    // The prompt shares the last row of tiles when they leave it room.
    readonly property bool promptFitsBesideTiles: tiles.x + tiles.lastRowWidth <= prompt.x

    implicitHeight: Math.max(tiles.y + prompt.height, tiles.y + tiles.height
                             + (promptFitsBesideTiles ? 24 : prompt.height + 8))

    Illustration {
        height: Math.min(160, root.height)
        picture: SvgConstants.amoeba_upper_left
    }

    Illustration {
        anchors { right: parent.right; bottom: parent.bottom }
        height: Math.min(200, root.height)
        picture: SvgConstants.amoeba_lower_right
    }

    CardHeading {
        x: 28
        y: 28
        text: "RECENT PUZZLES"
    }

    PuzzlesWrap {
        id: tiles

        x: 28
        y: 60
        width: root.width - 2 * x
        screen: root.screen
    }

    ArchivePrompt {
        id: prompt

        anchors { right: parent.right; rightMargin: 28; bottom: parent.bottom }
        onLinkClicked: root.screen.openArchive()
    }
}
