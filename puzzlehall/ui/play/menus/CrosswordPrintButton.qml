import QtQuick

PopupMenuButton {
    text: "Show print menu"
    iconName: "print"
    iconColor: Theme.blue
}
