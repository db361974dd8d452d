import QtQuick

// A white sheet that lies on the page.
Rectangle {
    id: root

    property real elevation: 1

    radius: Theme.cornerRadius
    color: Theme.white

    Shadow {
        radius: root.radius
        blur: root.elevation + 1
        offset: Math.ceil(root.elevation / 2)
    }
}
