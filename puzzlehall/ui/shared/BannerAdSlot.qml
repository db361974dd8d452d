import QtQuick
import PuzzleHall.Ui
import PuzzleHall.Presentation

// The white box of one banner request. Screens use `BannerAdView`.
Rectangle {
    id: root

    required property bool tablet
    readonly property BannerAd ad: BannerAds.request(tablet, root)

    width: ad.size.width
    height: ad.exists ? ad.size.height : 0
    color: Theme.white

    NativeViewItem {
        anchors.fill: parent
        view: root.ad.loadedView
    }
}
