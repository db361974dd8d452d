import QtQuick

// A label, with an icon before it if `iconName` is set, that can be pressed.
Tappable {
    id: root

    property string iconName
    property color textColor: Theme.blue
    property int size: 14
    property int weight: Font.Bold
    property int horizontalAlignment: Text.AlignHCenter
    property int wrapMode: Text.NoWrap
    readonly property color labelColor: enabled ? textColor : Theme.disabled

    implicitHeight: Math.max(36, implicitContentHeight + topPadding + bottomPadding)
    horizontalPadding: 8
    radius: Theme.cornerRadius
    tint: textColor

    contentItem: PlainText {
        text: root.text
        size: root.size
        weight: root.weight
        color: root.labelColor
        leftPadding: root.iconName === "" ? 0 : 28
        horizontalAlignment: root.horizontalAlignment
        verticalAlignment: Text.AlignVCenter
        wrapMode: root.wrapMode
        elide: Text.ElideRight

        Accessible.ignored: true

        Loader {
            anchors.verticalCenter: parent.verticalCenter
            active: root.iconName !== ""
            sourceComponent: Icon {
                name: root.iconName
                size: 22
                color: root.labelColor
            }
        }
    }
}
