import QtQuick
import PuzzleHall.Presentation

Column {
    id: root

    required property StartScreen screen
    readonly property real cardWidth: Math.min(735, width - 32)
    readonly property real margin: Math.round((width - cardWidth) / 2)

    topPadding: 24
    spacing: 20

    Loader {
        x: root.margin
        width: root.cardWidth
        active: root.screen.viewModel.needsOnboarding
        visible: active
        sourceComponent: OnboardingInvitationCard {
            onDeclined: root.screen.viewModel.markOnboardingCompleted()
            onAccepted: root.screen.showTour()
        }
    }

    HomeGreeting {
        x: root.margin
        width: Math.min(implicitWidth, root.cardWidth)
        text: root.screen.viewModel.greeting
        size: 20
    }

    TodaySlot {
        x: root.margin
        width: root.cardWidth
        screen: root.screen
    }

    PuzzlesCardTablet {
        x: root.margin
        width: root.cardWidth
        screen: root.screen
    }

    Row {
        x: root.margin
        spacing: root.spacing

        QuickCrossCard {
            id: quickCross

            width: Math.floor((root.cardWidth - root.spacing) / 2)
            screen: root.screen
        }

        SudokuCard {
            width: root.screen.viewModel.hasQuickCross ? quickCross.width : root.cardWidth
            screen: root.screen
        }
    }

    GettingStartedCard {
        x: root.margin
        width: root.cardWidth
        onGuideClicked: root.screen.showGettingStarted()
    }

    BannerAdView {
        width: root.width
        tablet: true
    }

    PrivacyControl {
        x: root.margin
        width: root.cardWidth
        screen: root.screen
    }
}
