import QtQuick

// A soft shadow behind its parent, which must be opaque. It is a few translucent rectangles, so
// it needs no shader and no offscreen pass.
Item {
    id: root

    property real radius: 0
    property real blur: 2
    property real offset: 1
    property color color: "#38000000"
    readonly property int layers: Math.min(8, Math.ceil(blur) + 1)

    anchors.fill: parent
    z: -2

    Repeater {
        model: root.layers

        Rectangle {
            required property int index
            readonly property real spread: root.blur * index / Math.max(1, root.layers - 1)

            x: -spread
            y: root.offset - spread
            width: root.width + 2 * spread
            height: root.height + 2 * spread
            radius: root.radius + spread
            color: root.color
            opacity: 2 * (root.layers - index) / (root.layers * (root.layers + 1))
        }
    }
}
