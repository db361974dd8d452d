import QtQuick
import PuzzleHall.Presentation

PopupMenuFrame {
    id: root

    required property ChoiceMenu screen

    menu: screen
    contentWidth: 168

    Repeater {
        model: root.screen.options

        TextButton {
            required property string modelData
            required property int index

            width: parent?.width ?? 0
            height: 48
            horizontalPadding: 16
            radius: 0
            text: modelData
            color: index === root.screen.current ? Theme.band : "transparent"
            textColor: index === root.screen.current ? Theme.blue : Theme.text
            weight: index === root.screen.current ? Font.Bold : Font.Normal
            horizontalAlignment: Text.AlignLeft
            onClicked: root.screen.choose(index)

            Accessible.role: Accessible.MenuItem
        }
    }
}
