import QtQuick
import QtQuick3D

// A light of any of the three kinds, numbered as the scene numbers them.
Node {
    id: light

    property int kind
    property color color
    property real intensity
    property real range
    property real spotAngle

    // Qt's factor is for squared hundreds of units. This leaves 1/26 of the light at its range.
    readonly property real fade: 25 * 10000 / (range * range)

    DirectionalLight {
        visible: light.kind === 0
        color: light.color
        brightness: light.intensity
    }

    PointLight {
        visible: light.kind === 1
        color: light.color
        brightness: light.intensity
        quadraticFade: light.fade
    }

    SpotLight {
        visible: light.kind === 2
        color: light.color
        brightness: light.intensity
        quadraticFade: light.fade
        coneAngle: light.spotAngle / 2
        innerConeAngle: 0.8 * coneAngle
    }
}
