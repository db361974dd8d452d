import QtQuick
import PuzzleHall.Presentation

Rectangle {
    id: root

    required property CongratsScreenTestViewScreen screen

    component Choice: TextButton {
        required property bool chosen
        property bool exclusive: false

        iconName: exclusive ? (chosen ? "radio_button_checked" : "radio_button_unchecked")
                            : (chosen ? "check_box" : "check_box_outline_blank")
        textColor: chosen ? Theme.blue : Theme.text
        weight: Font.Normal

        Accessible.role: exclusive ? Accessible.RadioButton : Accessible.CheckBox
        Accessible.checked: chosen
    }

    color: Theme.white

    CrosswordAppBar {
        id: appBar
    }

    SettingsList {
        anchors { fill: parent; topMargin: appBar.height }

        SettingsTitle { text: "Registration Status" }
        Choice {
            text: "Anonymous"
            exclusive: true
            chosen: !root.screen.registered
            onClicked: root.screen.registered = false
        }
        Choice {
            text: "Registered"
            exclusive: true
            chosen: root.screen.registered
            onClicked: root.screen.registered = true
        }

        SettingsTitle { text: "Settings" }
        Choice {
            text: "Show Rating"
            chosen: root.screen.showRating
            onClicked: root.screen.showRating = !chosen
        }
        Choice {
            text: "Is Personal Record?"
            chosen: root.screen.personalRecord
            onClicked: root.screen.personalRecord = !chosen
        }

        SettingsTitle { text: "Completion Time" }
        PlainText {
            width: parent.width
            text: "Manually add leading zeros & use up 2 digit numbers"
            size: 12
            color: Theme.grey
        }
        DigitField { label: "Hours"; onTextEdited: root.screen.hours = text }
        DigitField { label: "Minutes"; onTextEdited: root.screen.minutes = text }
        DigitField { label: "Seconds"; onTextEdited: root.screen.seconds = text }

        SettingsTitle { text: "Win Streak" }
        DigitField { label: "Win Streak in Days" }

        Item { width: 1; height: 8 }
        FilledButton {
            text: "Show Congrats"
            onClicked: root.screen.showCongrats()
        }
    }
}
