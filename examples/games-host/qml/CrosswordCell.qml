import QtQuick

Rectangle {
    id: cell

    required property var row

    signal clicked

    color: row.isBlock ? Colours.ink : row.isCursor ? Colours.cursor : row.isInWord ? Colours.word : "white"
    Accessible.role: Accessible.Cell
    Accessible.name: row.name
    Accessible.description: row.letter
    Accessible.ignored: row.isBlock

    PlainLabel {
        x: Math.max(1, Math.round(cell.width * 0.05))
        text: cell.row.number
        font.pixelSize: Math.max(7, cell.width * 0.24)
    }
    PlainLabel {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: Math.round(cell.height * 0.11)
        text: cell.row.letter
        color: cell.row.isMistake ? Colours.mistake : cell.row.isRevealed ? Colours.accent : Colours.ink
        font.pixelSize: cell.width * 0.6
        font.weight: Font.Medium
    }
    // A stroke through a mistake and a dot on a revealed letter say without colour what they are.
    Rectangle {
        anchors.centerIn: parent
        width: parent.width * 1.35
        height: 1
        rotation: -45
        antialiasing: true
        color: Colours.mistake
        visible: cell.row.isMistake
    }
    Rectangle {
        anchors { top: parent.top; right: parent.right; margins: width / 2 }
        width: Math.round(parent.width * 0.14)
        height: width
        radius: width / 2
        color: Colours.accent
        visible: cell.row.isRevealed
    }
    MouseArea {
        anchors.fill: parent
        onPressed: cell.clicked()
    }
}
