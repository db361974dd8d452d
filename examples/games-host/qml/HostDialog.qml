import GamesHost
import QtQuick

FocusScope {
    id: dialog

    required property Dialogs dialogs
    required property string title
    property alias backdrop: scrim.color
    default property alias content: column.data

    anchors.fill: parent
    // Above even the popups of the module.
    z: 2000000

    Rectangle {
        id: scrim
        anchors.fill: parent
        color: "#99000000"

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onWheel: wheel => wheel.accepted = true
        }
    }
    Rectangle {
        anchors.centerIn: parent
        width: Math.min(360, parent.width - 32)
        height: column.height + 48
        radius: 8
        Accessible.role: Accessible.Dialog
        Accessible.name: dialog.title

        Column {
            id: column
            x: 24
            y: 24
            width: parent.width - 48
            spacing: 14

            PlainLabel {
                text: dialog.title
                color: Colours.navy
                font.pixelSize: 20
                font.weight: Font.Bold
            }
        }
    }
}
