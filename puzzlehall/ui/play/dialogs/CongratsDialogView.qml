import QtQuick
import PuzzleHall.Presentation

Item {
    id: root

    required property CongratsDialog screen
    readonly property bool wide: Breakpoints.isTablet(width)
    readonly property bool landscape: Breakpoints.isWide(width)

    DialogFrame {
        label: header.title
        preferredWidth: root.landscape ? 600 : 500
        color: Theme.page

        DialogHeader {
            id: header

            width: parent.width
            title: "Congrats!"
            onCloseClicked: root.screen.onClose()
        }

        Item { width: 1; height: 15 }

        CongratsRecap {
            width: parent.width
            dialog: root.screen
            backgroundTop: root.wide ? 20 : 65
        }

        Item {
            width: 1
            height: root.landscape ? 20 : root.screen.displayRating ? 0 : 10
        }

        Loader {
            width: parent.width
            active: root.screen.displayRating
            visible: active
            sourceComponent: CongratsRating {
                onRateClicked: root.screen.onRate()
            }
        }
    }
}
