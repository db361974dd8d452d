import QtQuick
import PuzzleHall.Presentation

Item {
    id: root

    required property HourPickerDialog screen

    DialogFrame {
        label: "Reminder hour"
        preferredWidth: 280

        IntegerPickerWidget {
            width: parent.width
            minimum: 1
            maximum: 12
            initialValue: root.screen.initialHour
            onSelected: value => root.screen.choose(value)
        }
    }
}
