import QtQuick

// A packaged picture of the module's own controls, still or animated, taken at twice its size.
Card {
    id: root

    required property string path
    required property string label

    implicitWidth: image.width + 2 * radius
    implicitHeight: image.height + 2 * radius
    elevation: 3

    Accessible.role: Accessible.Graphic
    Accessible.name: `Picture: ${label}`

    AnimatedImage {
        id: image

        anchors.centerIn: parent
        width: implicitWidth / 2
        height: implicitHeight / 2
        source: "qrc:/" + root.path
        cache: false
    }
}
