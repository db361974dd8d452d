import QtQuick
import PuzzleHall.Presentation

// A section title, a destination or a divider of the navigation menu.
Item {
    id: root

    required property universalNavBarItem item
    readonly property bool isDestination: !item.isSection && !item.isDivider

    signal tapped

    height: item.isDivider ? 40 : item.isSection ? 14 : 30
    enabled: !item.locked

    Divider {
        anchors.fill: parent
        visible: root.item.isDivider
    }

    // Centred on the label, which stands at the foot of the row.
    Tappable {
        y: 8
        width: parent.width
        height: parent.height
        visible: root.isDestination
        text: root.item.title
        onClicked: root.tapped()
    }

    Row {
        anchors.bottom: parent.bottom
        visible: !root.item.isDivider

        PlainText {
            width: Math.min(implicitWidth, root.width - 13)
            height: 14
            text: root.item.title + " "
            size: 12
            weight: root.item.isSection ? Font.Bold : Font.Normal
            color: root.item.isSection ? Theme.blue : Theme.darkGrey
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.NoWrap
            elide: Text.ElideRight

            Accessible.role: Accessible.Heading
            Accessible.ignored: root.isDestination
        }

        Icon {
            visible: root.item.locked
            name: "lock"
            size: 13
            color: Theme.lightGrey
        }
    }
}
