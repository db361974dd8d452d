import QtQuick
import QtQuick3D

// The soft shadow on the floor below a piece of furniture.
Model {
    property size size

    source: "#Rectangle"
    eulerRotation.x: -90
    scale: Qt.vector3d(size.width / 100, size.height / 100, 1)
    materials: DefaultMaterial {
        lighting: DefaultMaterial.NoLighting
        blendMode: DefaultMaterial.SourceOver
        opacity: 0.99
        diffuseMap: Texture { source: "room/shade.png" }
    }
}
