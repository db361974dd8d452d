import GamesHost
import QtQuick

Rectangle {
    id: grid

    required property BoardPresenter presenter
    required property real side
    // Whole pixels keep every line equally thin.
    readonly property int pitch: Math.max(8, (side - 3) / Math.max(presenter.columns, presenter.rows))

    width: pitch * presenter.columns + 3
    height: pitch * presenter.rows + 3
    color: Colours.ink
    Accessible.role: Accessible.Table
    Accessible.name: "Crossword grid"

    Grid {
        x: 2
        y: 2
        columns: grid.presenter.columns
        spacing: 1

        Repeater {
            model: grid.presenter.cells

            CrosswordCell {
                required property int index
                width: grid.pitch - 1
                height: width
                onClicked: grid.presenter.selectCell(index)
            }
        }
    }
}
