import QtQuick

// What stands for the rest of the app while the player is away from the module.
HostDialog {
    id: page

    title: "Pellridge News"
    backdrop: Colours.navy

    PlainLabel {
        width: parent.width
        text: "You have left the games and are back in the app."
        wrapMode: Text.Wrap
    }
    HostButton {
        anchors.right: parent.right
        text: "Open the games"
        onClicked: page.dialogs.dismiss()
    }
}
