import QtQuick

PopupMenuButton {
    text: "Show reveal menu"
    iconName: "support"
    iconColor: Theme.blue
}
