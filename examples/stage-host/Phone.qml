import QtQuick
import StageHost

// The whole window: the item that the runtime fills, with the system's own screens over it.
Rectangle {
    id: phone

    required property ArSimulator simulator
    required property StreamPlayer streams
    required property PermissionCentre permissions
    required property MousePinch pinch

    function vibrate(): void {
        shake.restart();
    }

    color: "black"

    // Out of sight until the runtime takes the room as its camera image.
    Item {
        visible: false

        Room {
            objectName: "room"
            simulator: phone.simulator
            streams: phone.streams
        }
    }

    Item {
        id: stage

        objectName: "stage"
        width: phone.width
        height: phone.height

        SequentialAnimation on x {
            id: shake

            running: false
            loops: 3

            NumberAnimation { to: 3; duration: 20 }
            NumberAnimation { to: -3; duration: 40 }
            NumberAnimation { to: 0; duration: 20 }
        }
    }

    Repeater {
        model: phone.pinch.fingers

        Rectangle {
            required property point modelData

            x: modelData.x - radius
            y: modelData.y - radius
            width: 2 * radius
            height: 2 * radius
            radius: 18
            color: "#66ffffff"
            border.color: "white"
        }
    }

    SystemDialog {
        visible: phone.permissions.question !== ""
        text: phone.permissions.question
        choices: ["Allow", "Don’t allow"]
        onChosen: index => phone.permissions.answer(index === 0)
    }

    SystemDialog {
        visible: phone.permissions.showsSettings
        text: "App settings\nNewsroom’s access to the camera"
        choices: ["Switch on", "Switch off"]
        onChosen: index => phone.permissions.closeSettings(index === 0)
    }
}
