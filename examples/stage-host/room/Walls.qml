import QtQuick
import QtQuick3D

// The floor and the four walls, with a picture on one and a window in another.
Node {
    z: -110

    Model {
        source: "#Rectangle"
        eulerRotation.x: -90
        scale: Qt.vector3d(5.4, 5.4, 1)
        materials: DefaultMaterial {
            diffuseColor: "#d8b88f"
            diffuseMap: Texture {
                source: "room/boards.png"
                scaleU: 3
                scaleV: 3
                generateMipmaps: true
                mipFilter: Texture.Linear
            }
        }
    }

    Repeater3D {
        model: 4

        Node {
            required property int index

            eulerRotation.y: 90 * index

            Solid { position: Qt.vector3d(0, 135, -275); size: Qt.vector3d(550, 270, 10); color: "#e6e0d4" }
            Solid { position: Qt.vector3d(0, 5, -269); size: Qt.vector3d(540, 10, 2); color: "#fafafa" }
        }
    }

    Node {
        position: Qt.vector3d(-25, 136, -269)

        Solid { size: Qt.vector3d(96, 62, 3); color: "#2c2a28" }
        Solid { z: 1; size: Qt.vector3d(92, 58, 2); color: "#f6f1e6" }
        Solid { source: "#Sphere"; position: Qt.vector3d(14, 6, 2); size: Qt.vector3d(24, 24, 1); color: "#d9804a" }
        Solid { position: Qt.vector3d(0, -12, 3); size: Qt.vector3d(76, 18, 1); color: "#5b8494" }
    }

    Node {
        position: Qt.vector3d(-269, 150, -40)
        eulerRotation.y: 90

        Solid { size: Qt.vector3d(170, 130, 4); color: "#fafafa" }
        Solid { position: Qt.vector3d(-41, 0, 2); size: Qt.vector3d(76, 118, 1); color: "#cfe6f7"; glows: true }
        Solid { position: Qt.vector3d(41, 0, 2); size: Qt.vector3d(76, 118, 1); color: "#cfe6f7"; glows: true }
    }
}
