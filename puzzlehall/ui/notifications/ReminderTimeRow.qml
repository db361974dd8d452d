import QtQuick
import QtQuick.Layouts

// The reminder's time, and the pill that chooses its half of the day.
RowLayout {
    id: root

    required property string time
    required property bool afternoon

    signal timeClicked
    signal periodChosen(bool afternoon)

    component Half: TextButton {
        required property bool inForce

        width: 42
        height: 36
        radius: 18
        horizontalPadding: 0
        color: inForce ? Theme.skyBlue : "transparent"
        textColor: inForce ? Theme.blue : Theme.darkGrey
        weight: inForce ? Font.Bold : Font.Normal

        Accessible.role: Accessible.RadioButton
        Accessible.checked: inForce
    }

    spacing: 12

    PlainText {
        Layout.fillWidth: true
        text: "Reminder time"
    }

    OutlinedButton {
        text: root.time
        weight: Font.Normal
        onClicked: root.timeClicked()
    }

    Rectangle {
        implicitWidth: 84
        implicitHeight: 36
        radius: 18
        color: Theme.band

        Half {
            text: "AM"
            inForce: !root.afternoon
            onClicked: root.periodChosen(false)
        }

        Half {
            x: 42
            text: "PM"
            inForce: root.afternoon
            onClicked: root.periodChosen(true)
        }
    }
}
