import QtQuick
import QtQuick3D
import StageHost

// What the simulated phone's camera sees. Qt Quick 3D counts in centimetres, with z backward.
View3D {
    id: room

    required property ArSimulator simulator
    required property StreamPlayer streams

    function place(metres: vector3d): vector3d {
        return metres.times(Qt.vector3d(100, 100, -100));
    }

    environment: SceneEnvironment {
        backgroundMode: SceneEnvironment.Color
        clearColor: "#e9e4da"
        antialiasingMode: SceneEnvironment.MSAA
        antialiasingQuality: SceneEnvironment.High
    }

    PerspectiveCamera {
        position: room.place(room.simulator.position)
        eulerRotation: Qt.vector3d(-room.simulator.pitch, -room.simulator.yaw, 0)
        fieldOfView: room.simulator.fieldOfView
        clipNear: 5
        clipFar: 900
    }

    DirectionalLight {
        eulerRotation: Qt.vector3d(-55, -35, 0)
        color: "#fff3e0"
        ambientColor: room.simulator.lit ? "#b4b2b4" : "#1c2030"
        brightness: room.simulator.lit ? 0.62 : 0.02
    }

    Walls {}

    Solid {
        source: "#Cylinder"
        position: Qt.vector3d(0, 0.2, table.z)
        size: Qt.vector3d(200, 0.4, 200)
        color: "#c9c0ae"
    }

    Solid {
        source: "#Cylinder"
        position: Qt.vector3d(0, 0.3, table.z)
        size: Qt.vector3d(184, 0.6, 184)
        color: "#e2dbcb"
    }

    Table {
        id: table

        position: room.place(room.simulator.tableCentre)
        radius: 100 * room.simulator.tableRadius
    }

    Sofa {
        position: Qt.vector3d(-25, 0, -335)
    }

    Plant {
        position: Qt.vector3d(105, 0, -335)
    }

    Repeater3D {
        model: room.streams.figures

        Node {
            required property var modelData

            position: room.place(modelData.position)
            scale: Qt.vector3d(1, 1, 1).times(modelData.scale)
            opacity: 0.7

            Solid { source: "#Sphere"; y: 156; size: Qt.vector3d(26, 28, 26); color: "#6fe3ff"; glows: true }
            Solid { source: "#Sphere"; y: 70; size: Qt.vector3d(48, 140, 32); color: "#6fe3ff"; glows: true }
        }
    }
}
