import QtQuick
import PuzzleHall.Presentation

GameCard {
    required property StartScreen screen

    visible: screen.viewModel.hasQuickCross
    text: "Quick Cross"
    subtitle: "Our daily mini"
    actionLabel: "Get Solving"
    picture: SvgConstants.quickcross_person_mirror
    onClicked: screen.playQuickCross()
}
