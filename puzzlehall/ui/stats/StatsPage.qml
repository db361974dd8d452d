import QtQuick
import PuzzleHall.Presentation

HostedPage {
    id: root

    required property StatsScreen screen
    readonly property bool tablet: Breakpoints.isTablet(width)

    view: screen
    showsNavBar: true
    color: tablet ? Theme.page : Theme.white
    body: Item {
        Illustration {
            visible: root.tablet
            height: 200
            picture: SvgConstants.amoeba_upper_left
        }

        Illustration {
            anchors { right: parent.right; bottom: parent.bottom }
            visible: root.tablet
            height: 200
            picture: SvgConstants.amoeba_lower_right
        }

        Scroller {
            anchors.fill: parent
            contentHeight: sheet.height + 2 * sheet.y

            Card {
                anchors.fill: sheet
                visible: root.tablet
            }

            Column {
                id: sheet

                x: Math.round((root.width - width) / 2)
                y: root.tablet ? 30 : 0
                width: root.tablet ? Math.round(root.width * 4 / 6) : root.width

                ListHeading { title: "Puzzle Stats" }

                PlayerInfo {
                    width: parent.width
                    name: root.screen.viewModel.playerName
                    since: root.screen.viewModel.playingSince
                }

                StatsCard {
                    id: statsCard

                    width: parent.width
                    viewModel: root.screen.viewModel
                    wide: Breakpoints.isWide(root.width)
                }

                ListSubHeading {
                    title: "Streaks"
                    tablet: statsCard.wide
                }

                StreaksCard {
                    width: parent.width
                    viewModel: root.screen.viewModel
                    wide: statsCard.wide
                }
            }
        }
    }
}
