import QtQuick

HostDialog {
    id: dialog

    title: "Privacy preferences"

    PlainLabel {
        width: parent.width
        text: "May advertisements be chosen by what we know about you?"
        wrapMode: Text.Wrap
    }
    Row {
        anchors.right: parent.right
        spacing: 8

        HostButton {
            text: "Refuse"
            onClicked: dialog.dialogs.submit({ allowed: false })
        }
        HostButton {
            text: "Allow"
            onClicked: dialog.dialogs.submit({ allowed: true })
        }
    }
}
