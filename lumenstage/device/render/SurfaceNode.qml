import QtQuick
import QtQuick3D

// Triangles with a material of their own.
Model {
    id: surface

    property color color
    property TextureData picture: null
    property vector2d tiling
    property vector3d emission
    // The light of the surroundings that the surface gives back, before its picture.
    property vector3d reflection
    property real metallic
    property real roughness
    property bool unlit
    property bool blends
    property bool doubleSided
    property bool mirrored

    readonly property Texture texture: Texture {
        textureData: surface.picture
        scaleU: surface.tiling.x
        scaleV: surface.tiling.y
        generateMipmaps: true
        mipFilter: Texture.Linear
    }

    materials: PrincipledMaterial {
        baseColor: surface.color
        baseColorMap: surface.picture ? surface.texture : null
        // The picture colours the reflection, and so whatever the surface gives off with it.
        emissiveFactor: surface.emission.plus(surface.reflection)
        emissiveMap: surface.picture && surface.reflection.length() > 0 ? surface.texture : null
        metalness: surface.metallic
        roughness: surface.roughness
        lighting: surface.unlit ? PrincipledMaterial.NoLighting : PrincipledMaterial.FragmentLighting
        alphaMode: surface.blends ? PrincipledMaterial.Blend : PrincipledMaterial.Opaque
        cullMode: surface.doubleSided ? Material.NoCulling
                : surface.mirrored ? Material.FrontFaceCulling : Material.BackFaceCulling
    }
}
