import QtQuick
import PuzzleHall.Presentation

HostedPage {
    id: root

    required property TestSettingsScreen screen

    view: screen
    color: Theme.white
    keepsBodyWhileBusy: true
    body: SettingsList {
        SettingsTitle { text: "KWY and API Environment" }
        SwitchRow {
            width: parent.width
            text: "Use Prod"
            value: root.screen.useProd
            onChangeRequested: value => root.screen.switchEnvironment(value)
        }

        SettingsTitle { text: "Adjust Analytics Subscription Events" }
        SwitchRow {
            width: parent.width
            text: "Enable adjust events"
            value: root.screen.adjustEventsEnabled
            onChangeRequested: value => root.screen.switchAdjustEvents(value)
        }

        SettingsTitle { text: "Firebase Auth Token" }
        PlainText {
            width: parent.width
            height: 40
            text: root.screen.shownAuthToken
            verticalAlignment: Text.AlignVCenter

            IconButton {
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                visible: root.screen.hasAuthToken
                text: "Copy auth token"
                iconName: "content_copy"
                iconSize: 20
                onClicked: root.screen.copyAuthToken()
            }
        }

        SettingsTitle { text: "Firebase A/B variants assigned" }
        PlainText {
            width: parent.width
            text: root.screen.variants
        }

        Divider { width: parent.width }
        SettingsTitle { text: "Ad Server Instance"; topPadding: 0 }
        DropdownButton {
            page: root
            text: root.screen.adServerInstance
            onMenuRequested: anchor => root.screen.chooseAdServerInstance(anchor)
        }

        Divider { width: parent.width }
        SettingsTitle { text: "Views"; topPadding: 0 }
        OutlinedButton {
            text: "Congrats Screen"
            onClicked: root.screen.openCongratsPreview()
        }

        Divider { width: parent.width }
        SettingsTitle { text: "Notifications"; topPadding: 0 }
        OutlinedButton {
            text: "Copy UA Channel ID"
            onClicked: root.screen.copyChannelId()
        }
        OutlinedButton {
            text: "Tags (Airship User Segments)"
            onClicked: root.screen.openTags()
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: snackBarText.height
        visible: root.screen.snackBarText !== ""
        color: Theme.text

        PlainText {
            id: snackBarText

            width: parent.width
            padding: 16
            text: root.screen.snackBarText
            color: Theme.white

            Accessible.role: Accessible.AlertMessage
        }
    }
}
