import QtQuick

// A round button that shows only an icon. Its `text` is its accessible name.
Tappable {
    id: root

    required property string iconName
    property int iconSize: 24
    property color iconColor: Theme.text

    implicitWidth: 48
    implicitHeight: 48
    radius: Math.min(width, height) / 2
    tint: iconColor

    contentItem: Icon {
        name: root.iconName
        size: root.iconSize
        color: root.enabled ? root.iconColor : Theme.disabled
    }
}
