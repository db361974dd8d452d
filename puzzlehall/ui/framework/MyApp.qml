import QtQuick
import PuzzleHall.Presentation
import PuzzleHall.Ui

// The root view: the navigator's stack, from the topmost page upwards.
FocusScope {
    id: root

    required property Navigator navigator

    anchors.fill: parent
    clip: true
    focus: true

    Accessible.role: Accessible.Pane
    Accessible.name: "Pellridge Games"

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Repeater {
        id: routes

        model: root.navigator
        onItemRemoved: (index, item) => item.leave()

        RouteScope {
            id: route

            required property int index
            required property RouteScreen screen
            required property bool isPage
            required property bool isDialog
            required property bool hasTransition

            function leave() {
                if (!isPage && !isDialog)
                    content.fadeOutOn(root, 200);
            }

            width: root.width
            height: root.height
            visible: index >= root.navigator.topPageIndex
            topmost: index === routes.count - 1
            modal: !isPage

            NumberAnimation on opacity {
                running: route.hasTransition
                from: 0
                to: 1
                duration: 150
            }

            // Keeps the pointer from the routes below. A tap beside a dialog or menu closes it.
            MouseArea {
                anchors.fill: parent
                enabled: !route.isPage
                hoverEnabled: true
                onClicked: root.navigator.maybePop()
                onWheel: wheel => wheel.accepted = true

                Rectangle {
                    anchors.fill: parent
                    visible: route.isDialog
                    color: Theme.scrim
                }
            }

            ScreenItem {
                id: content

                anchors.fill: parent
                screen: route.screen
                focus: true
            }
        }
    }
}
