import QtQuick

// A banner ad, centred in the width it is given and shrunk where that is too narrow. It takes no
// height until it has been requested, or when it fails. A change of `tablet` requests a new one.
Rectangle {
    id: root

    required property bool tablet

    implicitHeight: Math.ceil(slot.height * slot.scale)
    color: Theme.page
    clip: true

    Loader {
        id: slot

        anchors.horizontalCenter: parent.horizontalCenter
        scale: width > root.width ? root.width / width : 1
        transformOrigin: Item.Top
        sourceComponent: root.tablet ? tabletBanner : phoneBanner
    }

    Component {
        id: tabletBanner

        BannerAdSlot { tablet: true }
    }

    Component {
        id: phoneBanner

        BannerAdSlot { tablet: false }
    }
}
