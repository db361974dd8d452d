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

    // The light falls off as 1 / (1 + 25 (distance / range)²). Qt allows at most 0.1 before the
    // square, written as 1000, so the whole fraction is scaled to fit that.
    readonly property real scaling: 0.1 * range * range / 25

    DirectionalLight {
        visible: light.kind === 0
        color: light.color
        brightness: light.intensity
    }

    PointLight {
        visible: light.kind === 1
        color: light.color
        brightness: light.intensity * light.scaling
        constantFade: light.scaling
        quadraticFade: 1000
    }

    SpotLight {
        visible: light.kind === 2
        color: light.color
        brightness: light.intensity * light.scaling
        constantFade: light.scaling
        quadraticFade: 1000
        coneAngle: light.spotAngle
        innerConeAngle: 0.8 * coneAngle
    }
}
