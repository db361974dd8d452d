import QtQuick
import PuzzleHall.Presentation

Item {
    id: root

    required property CrosswordOnboardingScreen screen

    Keys.onLeftPressed: pages.decrementCurrentIndex()
    Keys.onRightPressed: pages.incrementCurrentIndex()
    focus: true

    DialogFrame {
        label: "Tour"
        preferredWidth: Math.round(root.screen.widthFor(root.width))
        horizontalInset: 0
        color: Theme.page

        Item {
            width: parent.width
            height: Math.min(580, root.height - 40)

            Illustration {
                x: -70
                y: 20
                picture: SvgConstants.amoeba_pink
            }

            Illustration {
                anchors { right: parent.right; bottom: parent.bottom }
                anchors { rightMargin: -60; bottomMargin: 8 }
                rotation: 180
                picture: SvgConstants.amoeba_pink
            }

            DialogHeader {
                width: parent.width
                onCloseClicked: root.screen.close()
            }

            ListView {
                id: pages

                // The pages' titles rise into the band, which keeps its close button free.
                anchors { fill: parent; topMargin: 50; bottomMargin: dots.height }
                orientation: ListView.Horizontal
                snapMode: ListView.SnapOneItem
                boundsBehavior: Flickable.StopAtBounds
                highlightRangeMode: ListView.StrictlyEnforceRange
                highlightMoveDuration: 250
                highlightMoveVelocity: -1
                model: OnboardingPages {
                    screen: root.screen
                }
            }

            PageDots {
                id: dots

                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                count: pages.count
                current: pages.currentIndex
                onDotClicked: index => {
                    // A swipe that is still settling would take the page back.
                    if (index !== pages.currentIndex)
                        pages.cancelFlick();
                    pages.currentIndex = index;
                }
            }
        }
    }
}
