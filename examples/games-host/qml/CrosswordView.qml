import GamesHost
import QtQuick
import QtQuick.Layouts

FocusScope {
    id: view

    required property CrosswordGame game
    readonly property BoardPresenter presenter: game.presenter
    readonly property bool wide: width >= 700 && width > height * 0.95
    readonly property int gap: width < 500 ? 8 : 16

    Rectangle {
        anchors.fill: parent
        color: Colours.page
    }

    GridLayout {
        id: playArea

        // The grid is as large as it can be while the clue lists keep a useful share.
        readonly property real side: Math.min(view.presenter.columns * 76, view.wide
            ? Math.min(height - clueBar.height - view.gap, width * 0.56)
            : Math.min(width, Math.max(height * 0.6, Math.min(360, height - clueBar.height - view.gap))))

        anchors.fill: parent
        anchors.margins: view.gap
        columns: view.wide ? 2 : 1
        columnSpacing: 24
        rowSpacing: view.gap
        visible: !view.game.showsPreroll && !view.game.isPaused
        enabled: visible
        focus: true

        Keys.onPressed: event => event.accepted = view.presenter.pressKey(event.key, event.modifiers, event.text)

        Column {
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: view.wide ? playArea.side : playArea.width
            spacing: view.gap

            ClueBar {
                id: clueBar
                width: parent.width
                presenter: view.presenter
            }
            CrosswordGrid {
                anchors.horizontalCenter: parent.horizontalCenter
                presenter: view.presenter
                side: playArea.side
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: view.gap
            clip: true

            ClueList {
                title: "Across"
                clues: view.presenter.acrossClues
                presenter: view.presenter
            }
            ClueList {
                title: "Down"
                clues: view.presenter.downClues
                presenter: view.presenter
            }
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: 16
        visible: view.game.isPaused

        PlainLabel {
            text: "Your puzzle is paused"
            font.pixelSize: 20
            font.weight: Font.DemiBold
        }
        HostButton {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Back to the grid"
            onClicked: view.game.resume()
        }
    }

    Preroll {
        anchors.fill: parent
        visible: view.game.showsPreroll
        secondsLeft: view.game.prerollSecondsLeft
        onSkipped: view.game.endPreroll()
    }

    Connections {
        target: view.presenter
        function onFocusWanted() { playArea.forceActiveFocus(); }
    }
}
