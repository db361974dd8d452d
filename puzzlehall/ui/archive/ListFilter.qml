import QtQuick
import PuzzleHall.Presentation

// The two drop-downs that narrow the archive.
Rectangle {
    id: root

    required property ArchiveScreen screen
    required property Item page

    implicitHeight: menus.y + 31 + 8
    color: Theme.page

    component Filter: DropdownButton {
        height: 31
        leftPadding: 12
        rightPadding: 28
        radius: 5
        textColor: Theme.text
        weight: Font.Normal
    }

    PlainText {
        id: label

        x: 11
        y: 14
        text: "Show:"
        color: Theme.black
        weight: Font.Bold
    }

    Row {
        id: menus

        readonly property int menuWidth: Math.min(168, (root.width - 24) / 2)

        x: spacing
        y: label.y + label.height + 6
        spacing: Math.round((root.width - 2 * menuWidth) / 3)

        Filter {
            width: menus.menuWidth
            page: root.page
            text: root.screen.viewModel.progressFilter
            onMenuRequested: anchor => root.screen.chooseProgress(anchor)

            Accessible.description: "Progress"
        }

        Filter {
            width: menus.menuWidth
            page: root.page
            text: root.screen.viewModel.gameTypeFilter
            onMenuRequested: anchor => root.screen.chooseGameType(anchor)

            Accessible.description: "Game type"
        }
    }
}
