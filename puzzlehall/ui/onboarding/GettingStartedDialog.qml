import QtQuick
import PuzzleHall.Presentation

Item {
    id: root

    required property GettingStartedScreen screen

    DialogFrame {
        label: header.title
        preferredWidth: 560

        DialogHeader {
            id: header

            width: parent.width
            title: "Getting started"
            onCloseClicked: root.screen.dismiss()
        }

        Scroller {
            id: scroller

            width: parent.width
            height: 400
            contentHeight: column.height

            Column {
                id: column

                padding: 20
                spacing: 24

                FormattedText {
                    width: scroller.width - 2 * column.padding
                    lineHeight: 1.15
                    markup: "Start with the across clues first, filling in the answers you know, "
                            + "then do the same with the down clues.<br><br>"
                            + "<b>How to play</b><br><br>"
                            + "Each across and down answer has a corresponding clue. Our "
                            + "recommendation: start with the across clues first, filling in the "
                            + "answers you know, then do the same with the down clues.<br><br>"
                            + "Once you have your \"easy answers\" filled in, you can use those "
                            + "letters to help you figure out the harder clues. Double-click or "
                            + "double-tap in a square to change the clue direction.<br><br>"
                            + "<b>Casual mode vs. expert mode</b><br><br>"
                            + "In <i>casual mode</i>, incorrect letters are striked out in red and "
                            + "the timer is hidden. You can use the “reveal” options to fill in "
                            + "letters or words you’re not sure about.<br><br>"
                            + "In <i>expert mode</i>, in correct letters are not marked and "
                            + "“reveal” options are turned off. The time is on by default.<br><br>"
                            + "<b>Saving your progress</b><br><br>"
                            + "We use cookies to automatically save your puzzle progress. If you "
                            + "clear your cookies, or if your cookies expire, your progress will "
                            + "not be saved.The best way to make sure your progress is always "
                            + "saved is to %1. This also allows you to pick up where you left off "
                            + "on a different device."
                    linkText: "create a free account"
                    onLinkClicked: root.screen.createAccount()
                }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 12

                    OutlinedButton {
                        text: "Take the tour"
                        onClicked: root.screen.takeTheTour()
                    }

                    FilledButton {
                        text: "Start playing"
                        onClicked: root.screen.startPlaying()
                    }
                }
            }

            // Shows that there is more to read.
            Rectangle {
                parent: scroller
                x: scroller.width - width - 4
                y: scroller.visibleArea.yPosition * scroller.height + 4
                width: 4
                height: scroller.visibleArea.heightRatio * scroller.height - 8
                radius: 2
                color: Theme.lightGrey
            }
        }
    }
}
