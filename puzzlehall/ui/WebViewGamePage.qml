import QtQuick
import PuzzleHall.Ui
import PuzzleHall.Presentation

HostedPage {
    id: root

    required property WebViewGameScreen screen

    view: screen
    body: Item {
        NativeViewItem {
            anchors { fill: parent; bottomMargin: banner.height }
            view: root.screen.webView
            focus: true
        }

        BannerAdView {
            id: banner

            anchors.bottom: parent.bottom
            width: parent.width
            tablet: Breakpoints.isTablet(root.width)
        }
    }
}
