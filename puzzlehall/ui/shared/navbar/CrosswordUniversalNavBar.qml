import QtQuick
import QtQuick.Layouts
import PuzzleHall.Presentation

// The top bar and its menu. It lies over the whole screen, and takes taps only where it draws.
Item {
    id: root

    required property BaseView view
    readonly property UniversalNavBarVM viewModel: view.makeNavBar(root)

    Loader {
        anchors.top: bar.bottom
        width: parent.width
        active: root.viewModel.expanded
        sourceComponent: NavBarMenu {
            viewModel: root.viewModel
            maximumHeight: 0.7 * root.height
        }
    }

    Rectangle {
        id: bar

        width: parent.width
        height: 50
        color: Theme.white

        RowLayout {
            anchors.fill: parent
            spacing: 0

            IconButton {
                visible: root.viewModel.showsBack
                text: "Back"
                iconName: "chevron_left"
                iconSize: 32
                iconColor: Theme.black
                onClicked: root.viewModel.onBack()
            }

            Illustration {
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.preferredWidth: 109
                Layout.preferredHeight: 40
                picture: SvgConstants.plrg_svg_icon
                label: SvgConstants.global_nav.label
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                TextButton {
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    width: Math.min(implicitWidth, parent.width)
                    text: root.viewModel.signInButtonText
                    textColor: Theme.darkGrey
                    tint: bar.color
                    size: 12
                    weight: Font.Normal
                    onClicked: root.viewModel.onSignInTapped()
                }
            }

            IconButton {
                text: root.viewModel.expanded ? "Close menu" : "Menu"
                iconName: root.viewModel.expanded ? "close" : "menu"
                onClicked: root.viewModel.onMenuButtonTapped()
            }
        }
    }
}
