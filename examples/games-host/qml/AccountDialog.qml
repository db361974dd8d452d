import QtQuick

HostDialog {
    id: dialog

    required property bool registers
    required property string suggestedEmail

    function submit() {
        objection.text = dialogs.submit({ name: name.text, email: email.text });
    }

    title: registers ? "Join Pellridge" : "Welcome back"

    HostField {
        id: name
        label: "Your name"
        visible: dialog.registers
        hasFocus: dialog.registers
        onAccepted: dialog.submit()
    }
    HostField {
        id: email
        label: "Email address"
        text: dialog.suggestedEmail
        hasFocus: !dialog.registers
        onAccepted: dialog.submit()
    }
    PlainLabel {
        id: objection
        width: parent.width
        color: Colours.mistake
        wrapMode: Text.Wrap
        visible: text !== ""
    }
    Row {
        anchors.right: parent.right
        spacing: 8

        HostButton {
            text: "Not now"
            flat: true
            onClicked: dialog.dialogs.dismiss()
        }
        HostButton {
            text: dialog.registers ? "Join" : "Enter"
            onClicked: dialog.submit()
        }
    }
}
