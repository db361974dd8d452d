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
    // The map of what the surface gives off, of which emission + reflection is the most. Its
    // picture when it has no glow of its own, since the picture colours only the reflection.
    property TextureData glow: null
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

    readonly property Texture glowTexture: Texture {
        textureData: surface.glow
        scaleU: surface.tiling.x
        scaleV: surface.tiling.y
        generateMipmaps: true
        mipFilter: Texture.Linear
    }

    materials: PrincipledMaterial {
        baseColor: surface.color
        baseColorMap: surface.picture ? surface.texture : null
        emissiveFactor: surface.emission.plus(surface.reflection)
        emissiveMap: !surface.glow ? null
                   : surface.glow === surface.picture ? surface.texture : surface.glowTexture
        metalness: surface.metallic
        roughness: surface.roughness
        lighting: surface.unlit ? PrincipledMaterial.NoLighting : PrincipledMaterial.FragmentLighting
        alphaMode: surface.blends ? PrincipledMaterial.Blend : PrincipledMaterial.Opaque
        cullMode: surface.doubleSided ? Material.NoCulling
                : surface.mirrored ? Material.FrontFaceCulling : Material.BackFaceCulling
    }
}
