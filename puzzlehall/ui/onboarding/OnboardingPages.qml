import QtQuick
import PuzzleHall.Presentation

ObjectModel {
    id: root

    required property CrosswordOnboardingScreen screen

    OnboardingPage {
        title: "Casual and Expert Modes"
        image: "assets/crosswords/images/crossword-onboarding-modes.gif"
        guideOnRight: true
        tip: "Just want to have fun? <b>Casual mode </b>will disable the timer, and show your "
             + "mistakes.<br><br>If you’re looking for a challenge, choose <b>expert mode. </b>"
             + "The timer will be on and your mistakes will not be shown.<br><br>"
             + "You can always change how you play in the Settings."
    }

    OnboardingPage {
        title: "Profile and Stats"
        guideOnRight: true
        tip: "Once you %1, you will be able to see your game stats, by tapping the button at the "
             + "top of the screen."
        linkText: "create a free account"
        onLinkClicked: root.screen.createAccount()
        content: Illustration {
            height: 100
            picture: SvgConstants.crossword_onboarding_profile
        }
    }

    OnboardingPage {
        title: "Using the Timer"
        image: "assets/crosswords/images/crossword-onboarding-timer.gif"
        tip: "You can turn on and off the timer here. When it’s turned on, you can pause or play it."
    }

    OnboardingPage {
        title: "Reveals"
        image: "assets/crosswords/images/crossword-onboarding-reveals.png"
        tip: "If you get stuck, tap the reveals icon."
    }

    OnboardingPage {
        title: "Puzzle Archive"
        image: "assets/crosswords/images/crossword-onboarding-archive.gif"
        tip: "To see all the past puzzles, swipe left below RECENT PUZZLES."
    }

    OnboardingPage {
        title: "Settings"
        image: "assets/crosswords/images/crossword-onboarding-settings.png"
        tip: "You can turn this feature — and many more — off or on in the settings."
        isLast: true
        onReadMoreClicked: root.screen.readMore()
        onStartPlayingClicked: root.screen.startPlaying()
    }
}
