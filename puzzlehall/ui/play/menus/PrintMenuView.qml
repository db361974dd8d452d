import QtQuick
import PuzzleHall.Presentation

PopupMenuFrame {
    id: root

    required property PrintMenu screen

    menu: screen
    label: header.title
    contentWidth: screen.anonymous ? prompt.implicitWidth : answers.implicitWidth

    PopupMenuHeader {
        id: header

        width: parent.width
        title: "Print Menu"
        onCloseClicked: root.screen.close()
    }

    PopupMenuCallToAction {
        id: prompt

        width: parent.width
        visible: root.screen.anonymous
        includeDivider: false
        message: "Create a free account to print the puzzle or solution."
        buttonLabel: "Create free account"
        onButtonClicked: root.screen.onCreateAccount()
    }

    PlayMenuRow {
        visible: !root.screen.anonymous
        text: root.screen.textOf(PrintMenu.PrintBlank)
        horizontalAlignment: Text.AlignLeft
        onClicked: root.screen.choose(PrintMenu.PrintBlank)
    }

    PlayMenuRow {
        id: answers

        visible: !root.screen.anonymous
        text: root.screen.textOf(PrintMenu.PrintComplete)
        horizontalAlignment: Text.AlignLeft
        onClicked: root.screen.choose(PrintMenu.PrintComplete)
    }
}
