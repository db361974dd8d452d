import QtQuick

// Lets the player pick an hour by dragging, tapping or the arrow keys, and confirm it.
Item {
    id: root

    required property int minimum
    required property int maximum
    required property int initialValue
    property int step: 1
    readonly property int value: minimum + numbers.currentIndex * step

    signal selected(int value)

    implicitWidth: 280
    implicitHeight: 256

    Column {
        anchors.centerIn: parent
        spacing: 16

        PlainText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Select an hour"
            size: 20
            weight: Font.Medium

            Accessible.role: Accessible.Heading
        }

        ListView {
            id: numbers

            readonly property int cell: 64

            width: 3 * cell
            height: cell
            orientation: ListView.Horizontal
            model: Math.floor((root.maximum - root.minimum) / root.step) + 1
            clip: true
            activeFocusOnTab: true
            highlightRangeMode: ListView.StrictlyEnforceRange
            preferredHighlightBegin: cell
            preferredHighlightEnd: 2 * cell
            highlightMoveDuration: 150

            Component.onCompleted: {
                const index = Math.round((root.initialValue - root.minimum) / root.step);
                currentIndex = Math.max(0, Math.min(count - 1, index));
                positionViewAtIndex(currentIndex, ListView.Center);
            }

            Accessible.role: Accessible.SpinBox
            Accessible.name: "Hour"
            Accessible.description: root.value
            Accessible.onIncreaseAction: incrementCurrentIndex()
            Accessible.onDecreaseAction: decrementCurrentIndex()

            delegate: TextButton {
                required property int index

                width: numbers.cell
                height: numbers.cell
                radius: 16
                focusPolicy: Qt.NoFocus
                text: root.minimum + index * root.step
                size: ListView.isCurrentItem ? 24 : 14
                weight: Font.Normal
                textColor: ListView.isCurrentItem ? Theme.primary : Theme.text
                onClicked: numbers.currentIndex = index
            }

            Rectangle {
                parent: numbers
                anchors.fill: parent
                radius: 16
                color: "transparent"
                border.color: numbers.activeFocus ? Theme.navy : Qt.alpha(Theme.black, 0.26)
            }
        }

        TextButton {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 64
            text: "OK"
            onClicked: root.selected(root.value)
        }
    }
}
