import QtQuick

// A row of a play menu that can be chosen.
TextButton {
    width: parent?.width ?? 0
    height: 48
    horizontalPadding: 20
    radius: 0

    Accessible.role: Accessible.MenuItem
}
