import QtQuick
import PuzzleHall.Presentation

// The panel that drops from the navigation bar: the destinations, then the account links.
Rectangle {
    id: root

    required property UniversalNavBarVM viewModel
    required property real maximumHeight

    component FooterLink: Link {
        size: 12
        underline: false
        verticalPadding: 6
    }

    height: Math.min(column.height, maximumHeight)
    color: Theme.white

    Accessible.role: Accessible.PopupMenu

    Shadow {
        color: "#809E9E9E"
        offset: 5
        blur: 5
    }

    // Taps between the rows must not reach the screen beneath.
    MouseArea {
        anchors.fill: parent
        onWheel: wheel => wheel.accepted = true
    }

    Scroller {
        anchors { fill: parent; leftMargin: 16; rightMargin: 16 }
        contentHeight: column.height

        Column {
            id: column

            width: parent.width
            topPadding: 16
            bottomPadding: 10

            Repeater {
                model: root.viewModel.rows.length

                NavBarRow {
                    required property int index

                    width: column.width
                    item: root.viewModel.rows[index]
                    onTapped: root.viewModel.onRowTapped(item.route)
                }
            }

            Divider {
                width: column.width
                height: 40
            }

            FooterLink {
                topPadding: 0
                text: "Manage Notifications"
                onClicked: root.viewModel.onManageNotifications()
            }

            FooterLink {
                visible: root.viewModel.anonymous
                text: "Create a free account"
                onClicked: root.viewModel.onCreateAccount()
            }

            FooterLink {
                visible: !root.viewModel.anonymous
                text: "Manage Account"
                onClicked: root.viewModel.onManageAccount()
            }

            FooterLink {
                visible: !root.viewModel.anonymous
                text: "Sign Out"
                onClicked: root.viewModel.onSignOut()
            }

            Divider {
                visible: root.viewModel.offersAccountDeletion
                width: column.width
                height: 40
            }

            FooterLink {
                visible: root.viewModel.offersAccountDeletion
                text: "Delete Account"
                textColor: Theme.red
                onClicked: root.viewModel.onDeleteAccount()
            }
        }
    }
}
