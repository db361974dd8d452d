import QtQuick
import PuzzleHall.Presentation

HostedPage {
    id: root

    required property ArchiveScreen screen
    readonly property int layout: screen.layoutFor(width)

    view: screen
    body: Item {
        Loader {
            anchors { fill: parent; bottomMargin: banner.height }
            sourceComponent: root.layout === ArchivePager.PhoneList ? phoneLayout : tabletLayout
        }

        BannerAdView {
            id: banner

            anchors.bottom: parent.bottom
            width: parent.width
            tablet: root.layout !== ArchivePager.PhoneList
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
            layout: root.layout
        }
    }
}
