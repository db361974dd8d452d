import QtQuick

// A packaged picture of the module's own controls, still or animated, taken at twice its size.
Card {
    id: root

    required property string path
    required property string label
    required property real maximumWidth

    implicitWidth: image.width + 2 * radius
    implicitHeight: image.height + 2 * radius
    elevation: 3

    Accessible.role: Accessible.Graphic
    Accessible.name: `Picture: ${label}`

    AnimatedImage {
        id: image

        anchors.centerIn: parent
        width: Math.min(implicitWidth / 2, root.maximumWidth - 2 * root.radius)
        height: Math.round(width * implicitHeight / Math.max(1, implicitWidth))
        source: "qrc:/" + root.path
        cache: false
    }
}
