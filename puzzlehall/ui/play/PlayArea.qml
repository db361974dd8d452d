import QtQuick
import QtQuick.Layouts
import PuzzleHall.Presentation
import PuzzleHall.Ui

// A loaded puzzle: the host's grid under the pre-roll's band, or under the date bar and the toolbar.
Item {
    id: root

    required property CrosswordPuzzleScreen screen
    readonly property PuzzleScreenVM viewModel: screen.viewModel

    Column {
        id: bars

        width: parent.width

        Rectangle {
            width: parent.width
            height: 85
            visible: root.viewModel.prerollBandVisible
            color: Theme.black
        }

        Rectangle {
            width: parent.width
            height: 36
            visible: !root.viewModel.prerollBlocksUi
            color: Theme.navy

            Row {
                anchors.centerIn: parent

                PlainText {
                    id: date

                    text: root.viewModel.date + " "
                    color: Theme.white
                    wrapMode: Text.NoWrap
                }

                PlainText {
                    width: Math.min(implicitWidth, root.width - date.width - 32)
                    text: root.viewModel.title
                    color: Theme.white
                    weight: Font.DemiBold
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight

                    Accessible.role: Accessible.Heading
                }
            }
        }

        RowLayout {
            width: parent.width
            visible: !root.viewModel.prerollBlocksUi
            spacing: 0

            TimerControl {
                Layout.fillWidth: true
                viewModel: root.viewModel
            }

            CrosswordRevealButton {
                onMenuRequested: anchor => root.screen.openRevealMenu(anchor)
            }

            CrosswordGameplaySettingsButton {
                onMenuRequested: anchor => root.screen.openSettingsMenu(anchor)
            }

            CrosswordPrintButton {
                onMenuRequested: anchor => root.screen.openPrintMenu(anchor)
            }
        }
    }

    NativeViewItem {
        anchors { fill: parent; topMargin: bars.height }
        view: root.screen.grid
        focus: true

        PlainText {
            anchors.centerIn: parent
            visible: root.screen.grid === null
            text: "Not implemented"
        }
    }
}
