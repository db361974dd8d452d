import QtQuick
import QtQuick.Layouts
import PuzzleHall.Presentation

HostedPage {
    id: root

    required property ManageNotificationsScreen screen
    readonly property ManageNotificationsVM viewModel: screen.viewModel

    view: screen
    showsNavBar: true
    body: Item {
        Card {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 20
            width: Math.min(parent.width - 40, 640)
            height: rows.implicitHeight + 32

            ColumnLayout {
                id: rows

                x: 20
                y: 16
                width: parent.width - 40
                spacing: 16

                PlainText {
                    Layout.fillWidth: true
                    text: "Manage Notifications"
                    size: 18
                    weight: Font.Bold

                    Accessible.role: Accessible.Heading
                }

                PlainText {
                    Layout.fillWidth: true
                    text: "Send notification when:"
                    weight: Font.Bold
                }

                SwitchRow {
                    Layout.fillWidth: true
                    text: "A new puzzle has been released"
                    value: root.viewModel.puzzleReminder
                    onChangeRequested: value => root.screen.switchPuzzleReminder(value)
                }

                ReminderTimeRow {
                    Layout.fillWidth: true
                    visible: root.viewModel.puzzleReminder
                    time: root.viewModel.humanReadableTime
                    afternoon: root.viewModel.afternoon
                    onTimeClicked: root.screen.chooseHour()
                    onPeriodChosen: afternoon => root.screen.choosePeriod(afternoon)
                }

                SwitchRow {
                    Layout.fillWidth: true
                    text: "A reminder to complete a puzzle you have started."
                    maximumLabelWidth: 230
                    value: root.viewModel.startedPuzzleReminder
                    onChangeRequested: value => root.screen.switchStartedPuzzleReminder(value)
                }
            }
        }

        BannerAdView {
            anchors.bottom: parent.bottom
            width: parent.width
            tablet: false
        }
    }
}
