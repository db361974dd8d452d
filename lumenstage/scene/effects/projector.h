#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "lumenstage/scene/drawing/renderers.h"
#include "lumenstage/scene/objects/layers.h"

namespace lumenstage {

/// Casts its material along the object's forward axis, in parallel rays, onto the meshes that face
/// it: a soft shadow under a model, say. Its measures are world units whatever the object's scale.
class Projector : public Component {
public:
    static void describe(ComponentType<Projector>& type);

    /// The lit parts of the meshes, in the world's space and a hair above them, with the whole beam
    /// as their texture. It is worked out again only when something in the beam has changed.
    const std::shared_ptr<Mesh>& footprint();

    std::shared_ptr<Material> material;
    /// Half the width and height of the beam.
    float orthographicSize = 0.5F;
    /// Where along the axis the beam begins and ends.
    float nearClipPlane = 0;
    float farClipPlane = 1;
    LayerMask ignoreLayers;

private:
    struct Receiver {
        const MeshRenderer* renderer;
        /// The renderer's id and the revisions of its transform and mesh.
        std::tuple<std::uint64_t, std::uint64_t, std::uint64_t> state;
        const Mesh* mesh;

        bool operator==(const Receiver&) const = default;
    };

    /// The beam in the unscaled space of the projector.
    Bounds beam() const;
    void findReceivers(std::vector<Receiver>& receivers) const;
    void castOnto(const MeshRenderer& receiver, MeshData& lit) const;

    std::shared_ptr<Mesh> footprint_ = std::make_shared<Mesh>();
    // What the footprint was made from. The pointers of earlier calls are only compared.
    std::tuple<std::uint64_t, Vec3, Vec3> beamState_;
    std::vector<Receiver> receivers_;
    std::vector<Receiver> previousReceivers_;
};

}  // namespace lumenstage
