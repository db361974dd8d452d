import QtQuick
import QtQuick3D

// A plain shape of one colour, measured in centimetres. It is a box unless `source` is set.
Model {
    id: solid

    property vector3d size
    property color color
    property bool glows: false

    source: "#Cube"
    scale: size.times(0.01)
    materials: DefaultMaterial {
        diffuseColor: solid.color
        lighting: solid.glows ? DefaultMaterial.NoLighting : DefaultMaterial.FragmentLighting
    }
}
