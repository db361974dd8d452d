import QtQuick
import PuzzleHall.Presentation

HostedPage {
    id: root

    required property ArchiveScreen screen
    readonly property bool tablet: width > 600

    view: screen
    body: Item {
        Loader {
            anchors { fill: parent; bottomMargin: banner.height }
            sourceComponent: root.tablet ? tabletLayout : phoneLayout
        }

        BannerAdView {
            id: banner

            anchors.bottom: parent.bottom
            width: parent.width
            tablet: root.tablet
        }
    }

    Component {
        id: phoneLayout

        ArchiveList {
            screen: root.screen
            layout: ArchivePager.PhoneList
            header: ArchiveHeader {
                width: root.width
                screen: root.screen
                page: root
            }
        }
    }

    Component {
        id: tabletLayout

        ArchiveTabletLayout {
            screen: root.screen
            page: root
        }
    }
}
