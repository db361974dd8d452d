import QtQuick
import PuzzleHall.Presentation

GameCard {
    required property StartScreen screen

    text: "Sudoku"
    subtitle: "Left-brained fun"
    actionLabel: "Test your skills"
    picture: SvgConstants.person_in_purple
    onClicked: screen.openSudoku()
}
