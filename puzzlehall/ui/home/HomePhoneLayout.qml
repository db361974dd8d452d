import QtQuick
import PuzzleHall.Presentation

Column {
    id: root

    required property StartScreen screen
    readonly property real margin: 16
    readonly property real cardWidth: width - 2 * margin

    topPadding: 16
    spacing: 16

    HomeGreeting {
        x: root.margin
        width: root.cardWidth
        text: root.screen.viewModel.greeting
    }

    TodaySlot {
        x: root.margin
        width: root.cardWidth
        screen: root.screen
    }

    PuzzlesCard {
        width: root.width
        screen: root.screen
    }

    QuickCrossCard {
        x: root.margin
        width: root.cardWidth
        screen: root.screen
    }

    SudokuCard {
        x: root.margin
        width: root.cardWidth
        screen: root.screen
    }

    GettingStartedCard {
        x: root.margin
        width: root.cardWidth
        onGuideClicked: root.screen.showGettingStarted()
    }

    BannerAdView {
        width: root.width
        tablet: false
    }

    PrivacyControl {
        x: root.margin
        width: root.cardWidth
        screen: root.screen
    }
}
