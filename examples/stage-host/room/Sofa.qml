import QtQuick
import QtQuick3D

Node {
    Shade { y: 1; z: 8; size: Qt.size(270, 150) }

    Solid { position: Qt.vector3d(0, 22, 0); size: Qt.vector3d(180, 20, 84); color: "#3c5a66" }
    Solid { position: Qt.vector3d(0, 52, -34); size: Qt.vector3d(180, 60, 16); color: "#3c5a66" }

    Repeater3D {
        model: [-1, 1]

        Node {
            id: half

            required property int modelData

            Solid {
                position: Qt.vector3d(92 * half.modelData, 36, 0)
                size: Qt.vector3d(14, 48, 86)
                color: "#3c5a66"
            }
            Solid {
                position: Qt.vector3d(42.5 * half.modelData, 39, 8)
                size: Qt.vector3d(83, 13, 72)
                color: "#4d7180"
            }
            Solid {
                position: Qt.vector3d(42.5 * half.modelData, 66, -20)
                eulerRotation.x: -12
                size: Qt.vector3d(82, 42, 14)
                color: "#4d7180"
            }
            Solid {
                source: "#Sphere"
                position: Qt.vector3d(60 * half.modelData, 62, -4)
                eulerRotation: Qt.vector3d(-20, -20 * half.modelData, 0)
                size: Qt.vector3d(42, 36, 16)
                color: half.modelData < 0 ? "#d9a441" : "#e6dccb"
            }
            Solid {
                source: "#Cylinder"
                position: Qt.vector3d(88 * half.modelData, 6, 34)
                size: Qt.vector3d(5, 12, 5)
                color: "#4a3526"
            }
        }
    }
}
