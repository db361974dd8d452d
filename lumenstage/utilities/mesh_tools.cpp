/*
 * Measures an object, either by its own mesh and local scale or by the world boxes of the
 * renderers under it.
 */
#include "lumenstage/utilities/mesh_tools.h"

#include "lumenstage/scene/drawing/renderers.h"

namespace lumenstage::MeshTools {

Vec3 GetActualMeshBounds(const SceneObject& obj) {
    const Mesh& mesh = required(obj.get<MeshRenderer>().mesh, "the object has no mesh");
    return mesh.bounds().size() * obj.transform().localScale();
}

Bounds getAABBMeshBounds(SceneObject& obj) {
    // Starting from the position gives a result even when there is no renderer.
    Bounds bounds = Bounds::at(obj.transform().position());
    for (const Renderer* renderer : obj.findAllInChildren<Renderer>()) {
        bounds.enclose(renderer->worldBounds());
    }
    return bounds;
}

}  // namespace lumenstage::MeshTools
