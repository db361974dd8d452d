import QtQuick
import QtQuick3D

// All that the runtime draws, from the back to the front. A unit of the world is a metre.
Rectangle {
    id: view

    property bool showsCameraImage: false
    property bool showsWorld: false
    property color ambientLight

    readonly property Item cameraImageFrame: cameraImageFrame
    readonly property PerspectiveCamera camera: camera
    readonly property Node world: world
    readonly property Item overlay: overlay

    anchors.fill: parent
    color: "black"
    clip: true

    Item {
        id: cameraImageFrame

        anchors.fill: parent
        visible: view.showsCameraImage
    }

    View3D {
        anchors.fill: parent
        visible: view.showsWorld
        camera: camera
        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Transparent
            antialiasingMode: SceneEnvironment.MSAA
            antialiasingQuality: SceneEnvironment.High
        }

        PerspectiveCamera {
            id: camera
        }

        DirectionalLight {
            color: "black"
            ambientColor: view.ambientLight
        }

        Node {
            id: world
        }
    }

    Item {
        id: overlay

        anchors.fill: parent
    }
}
