import QtQuick

// Two labels side by side, of which either, or neither, is selected. It keeps no state: every tap
// is reported, also one on the selected half.
Rectangle {
    id: root

    required property string firstLabel
    required property string secondLabel
    required property real buttonWidth
    property bool firstSelected: false
    property bool secondSelected: false

    signal pressed(int index)

    implicitWidth: 2 * buttonWidth
    implicitHeight: 28
    color: Theme.band

    Repeater {
        model: 2

        TextButton {
            required property int index
            readonly property bool selected: index === 0 ? root.firstSelected : root.secondSelected

            x: index * root.buttonWidth
            width: root.buttonWidth
            height: 28
            horizontalPadding: 4
            radius: 0
            text: index === 0 ? root.firstLabel : root.secondLabel
            size: 13
            weight: selected ? Font.Bold : Font.Normal
            textColor: selected ? Theme.blue : Theme.text
            color: selected ? Theme.paleBlue : "transparent"
            onClicked: root.pressed(index)

            Accessible.role: Accessible.RadioButton
            Accessible.checkable: true
            Accessible.checked: selected
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: Theme.hairline
    }

    Divider {
        anchors.fill: parent
        vertical: true
    }
}
