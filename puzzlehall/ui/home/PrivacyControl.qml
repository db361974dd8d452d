import QtQuick
import PuzzleHall.Presentation

// The foot of the home screen, under its divider.
Column {
    id: root

    required property StartScreen screen
    readonly property PrivacyControlVM viewModel: screen.makePrivacyControl(root)

    bottomPadding: 24
    spacing: 8

    Divider {
        width: root.width
        height: 1
    }

    Flow {
        width: root.width
        spacing: 8

        FooterLink {
            text: "Send Feedback"
            onClicked: root.screen.openFeedback()
        }

        Repeater {
            id: legalLinks

            model: root.viewModel.legalLinks

            FooterLink {
                required property int index
                required property string modelData

                text: modelData
                hasBullet: index < legalLinks.count - 1
                onClicked: root.viewModel.openLegalLink(index)
            }
        }

        FooterLink {
            text: "Do Not Sell My Info/Cookie Policy"
            hasBullet: false
            onClicked: root.viewModel.showPrivacyPreferences()
        }
    }

    PlainText {
        width: root.width
        text: root.viewModel.versionLine
        size: 12
        color: Theme.grey
    }
}
