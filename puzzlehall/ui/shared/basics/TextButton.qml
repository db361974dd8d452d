import QtQuick

// A label, with an icon before it if `iconName` is set, that can be pressed.
Tappable {
    id: root

    property string iconName
    property color textColor: Theme.blue
    property int size: 14
    property int weight: Font.Bold
    property alias horizontalAlignment: label.horizontalAlignment
    property alias wrapMode: label.wrapMode

    implicitHeight: Math.max(36, implicitContentHeight + topPadding + bottomPadding)
    horizontalPadding: 8
    radius: Theme.cornerRadius
    tint: textColor

    contentItem: PlainText {
        id: label

        text: root.text
        size: root.size
        weight: root.weight
        color: root.enabled ? root.textColor : Theme.disabled
        leftPadding: root.iconName === "" ? 0 : 28
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideRight

        Accessible.ignored: true

        Loader {
            anchors.verticalCenter: parent.verticalCenter
            active: root.iconName !== ""
            sourceComponent: Icon {
                name: root.iconName
                size: 22
                color: label.color
            }
        }
    }
}
