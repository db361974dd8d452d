import GamesHost
import QtQuick
import QtQuick.Layouts

Rectangle {
    id: bar

    required property BoardPresenter presenter
    readonly property var clue: presenter.clue

    component StepButton: HostButton {
        Layout.fillHeight: true
        flat: true
        tint: Colours.navy
        focusPolicy: Qt.NoFocus
        font.pixelSize: 26
    }

    height: 56
    radius: 4
    color: Colours.word

    RowLayout {
        anchors.fill: parent
        spacing: 0

        StepButton {
            text: "‹"
            Accessible.name: "Previous clue"
            onClicked: bar.presenter.stepEntry(-1)
        }
        Column {
            Layout.fillWidth: true

            TapHandler { onTapped: bar.presenter.turn() }

            Row {
                spacing: 10

                PlainLabel {
                    text: bar.clue.name
                    color: Colours.navy
                    font.pixelSize: 12
                    font.weight: Font.Bold
                }
                PlainLabel {
                    text: "Not quite: a letter is wrong"
                    color: Colours.mistake
                    font.pixelSize: 12
                    visible: bar.presenter.hasErrors
                }
            }
            PlainLabel {
                width: parent.width
                height: 26
                text: bar.clue.text
                font.pixelSize: 17
                fontSizeMode: Text.Fit
                minimumPixelSize: 10
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
            }
        }
        StepButton {
            text: "›"
            Accessible.name: "Next clue"
            onClicked: bar.presenter.stepEntry(1)
        }
    }
}
