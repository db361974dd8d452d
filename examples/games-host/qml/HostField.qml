import QtQuick

Column {
    id: field

    required property string label
    property alias text: input.text
    property alias hasFocus: input.focus

    signal accepted

    width: parent.width
    spacing: 4

    PlainLabel {
        text: field.label
        color: Colours.faded
        font.pixelSize: 12
    }
    Rectangle {
        width: parent.width
        height: 40
        radius: 4
        border.color: input.activeFocus ? Colours.accent : Colours.faded

        TextInput {
            id: input
            anchors { fill: parent; leftMargin: 10; rightMargin: 10 }
            verticalAlignment: Text.AlignVCenter
            clip: true
            selectByMouse: true
            activeFocusOnTab: true
            color: Colours.ink
            font.family: "Inter"
            font.pixelSize: 15
            Accessible.role: Accessible.EditableText
            Accessible.name: field.label
            onAccepted: field.accepted()
        }
    }
}
