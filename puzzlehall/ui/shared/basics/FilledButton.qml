import QtQuick

// The raised button of a screen's main action.
TextButton {
    id: root

    horizontalPadding: 16
    color: enabled ? Theme.blue : Theme.hairline
    textColor: Theme.white

    Shadow {
        visible: root.enabled
        radius: root.radius
    }
}
