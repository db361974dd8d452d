import QtQuick
import QtQuick3D

// A round table whose top is at this node's height.
Node {
    id: table

    required property real radius

    Model {
        source: "#Cylinder"
        y: -1.75
        scale: Qt.vector3d(2 * table.radius, 3.5, 2 * table.radius).times(0.01)
        materials: DefaultMaterial {
            diffuseColor: "#b98a62"
            diffuseMap: Texture { source: "room/grain.png"; generateMipmaps: true; mipFilter: Texture.Linear }
        }
    }

    Repeater3D {
        model: 4

        Node {
            required property int index

            eulerRotation.y: 45 + 90 * index

            Solid {
                source: "#Cylinder"
                position: Qt.vector3d(0.72 * table.radius, -table.y / 2 - 2, 0)
                eulerRotation.z: 10
                size: Qt.vector3d(4.5, table.y, 4.5)
                color: "#4a3526"
            }
        }
    }

    Shade {
        y: 1 - table.y
        size: Qt.size(3 * table.radius, 3 * table.radius)
    }
}
