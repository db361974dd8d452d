import QtQuick
import PuzzleHall.Presentation

// What a busy screen shows: a spinner under a line that keeps changing.
VerboseCircularProgressIndicator {
    id: root

    readonly property LoadingLines lines: LoadingLines {
        running: root.visible
    }

    text: lines.line
}
