import QtQuick
import QtQuick3D

Node {
    Shade { y: 1; size: Qt.size(64, 64) }

    Solid { source: "#Cylinder"; y: 17; size: Qt.vector3d(32, 34, 32); color: "#b9684a" }
    Solid { source: "#Cylinder"; y: 34; size: Qt.vector3d(28, 1, 28); color: "#33261d" }

    Repeater3D {
        model: 16

        Node {
            id: leaf

            required property int index
            readonly property real length: 105 - 3.5 * index

            y: 30
            eulerRotation: Qt.vector3d(3 + 1.7 * index, 137.5 * index, 0)

            Solid {
                source: "#Sphere"
                y: leaf.length / 2
                size: Qt.vector3d(9, leaf.length, 2)
                color: leaf.index % 2 ? "#3f7a4c" : "#5a9458"
            }
        }
    }
}
