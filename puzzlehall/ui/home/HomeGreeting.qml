import QtQuick

Item {
    id: root

    property alias text: label.text
    property alias size: label.size

    implicitWidth: label.x + Math.ceil(label.implicitWidth)
    implicitHeight: Math.max(icon.height, label.height)

    Illustration {
        id: icon

        anchors.verticalCenter: parent.verticalCenter
        picture: SvgConstants.nav_icon
    }

    PlainText {
        id: label

        anchors.verticalCenter: parent.verticalCenter
        x: icon.width + 12
        width: root.width - x
        size: 15
        weight: Font.DemiBold
        color: Theme.navy
    }
}
