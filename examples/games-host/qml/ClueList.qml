import GamesHost
import QtQuick
import QtQuick.Layouts

ColumnLayout {
    id: list

    required property string title
    required property var clues
    required property BoardPresenter presenter
    property Item clueAtCursor

    function followCursor() {
        if (clueAtCursor) {
            const lowest = clueAtCursor.y + clueAtCursor.height - scroller.height;
            scroller.contentY = Math.min(clueAtCursor.y, Math.max(scroller.contentY, lowest));
            scroller.returnToBounds();
        }
    }

    Layout.preferredWidth: 1
    spacing: 0
    onClueAtCursorChanged: followCursor()

    PlainLabel {
        text: list.title
        padding: 6
        color: Colours.navy
        font.weight: Font.Bold
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: Colours.rule
    }
    Flickable {
        id: scroller

        Layout.fillWidth: true
        Layout.fillHeight: true
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        // Qt 6.4 does not describe `callLater` as a function.
        onHeightChanged: Qt.callLater(list.followCursor) // qmllint disable type
        onContentHeightChanged: Qt.callLater(list.followCursor) // qmllint disable type

        Column {
            id: column

            Repeater {
                model: list.clues

                Rectangle {
                    id: clue

                    required property var row
                    readonly property bool isAtCursor: row.isAtCursor

                    width: scroller.width
                    height: wording.height
                    color: row.isCurrent ? Colours.word : "transparent"
                    Accessible.role: Accessible.ListItem
                    Accessible.name: row.name + ": " + row.text
                    onIsAtCursorChanged: if (isAtCursor) list.clueAtCursor = clue

                    Rectangle {
                        width: 4
                        height: parent.height
                        color: Colours.word
                        visible: clue.isAtCursor
                    }
                    PlainLabel {
                        width: 26
                        topPadding: 6
                        text: clue.row.number
                        color: wording.color
                        font.weight: Font.Bold
                        horizontalAlignment: Text.AlignRight
                    }
                    PlainLabel {
                        id: wording
                        width: parent.width
                        padding: 6
                        leftPadding: 34
                        text: clue.row.text
                        color: clue.row.isFilled && !clue.row.isCurrent ? Colours.faded : Colours.ink
                        wrapMode: Text.Wrap
                    }
                    TapHandler { onTapped: list.presenter.selectEntry(clue.row.entry) }
                }
            }
        }
    }
}
