import QtQuick

PopupMenuButton {
    text: "Show gameplay settings"
    iconName: "settings"
    iconColor: Theme.blue
}
