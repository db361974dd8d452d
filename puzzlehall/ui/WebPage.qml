import QtQuick
import PuzzleHall.Presentation
import PuzzleHall.Ui

HostedPage {
    id: root

    required property WebPageScreen screen

    view: screen
    keepsBodyWhileBusy: true
    body: NativeViewItem {
        view: root.screen.webView
        focus: true
    }
}
