/*
 * Builds a tree of objects from a template's definition. The first pass creates each object with
 * its components, model nodes and children, depth first, and registers names on the way. The
 * second fills the components' fields, once both name tables are complete. The tables, the list of
 * unfilled components and the part count belong to one build, so buildObject() makes a new Builder
 * each time.
 */
#include "lumenstage/scene/bundles/object_builder.h"

#include <vector>

#include "lumenstage/scene/bundles/object_names.h"
#include "lumenstage/scene/drawing/renderers.h"
#include "lumenstage/scene/models/model.h"
#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/registry.h"

namespace lumenstage {
namespace {

constexpr std::size_t kMostParts = 200'000;

/// Works in two passes, so that a field may refer to something that is described further on.
class Builder {
public:
    explicit Builder(Scene& scene) : scene_(scene) {}

    std::unique_ptr<SceneObject> build(const Reader& definition) {
        std::unique_ptr<SceneObject> root = create(definition);
        createContent(*root, definition);
        // Runs in the order of creation: an object's components before those of its children.
        for (const auto& [component, fields] : unfilled_) {
            scene_.registry().fill(*component, fields.ownedBy(component->object(), names_));
        }
        return root;
    }

private:
    std::unique_ptr<SceneObject> create(const Reader& definition) {
        const std::optional<Reader> name = definition.find("name");
        const std::optional<Reader> id = definition.find("id");
        auto object = create(name ? name->asText() : "", definition);
        // An id takes the place of the name as the key, so objects of the same name can be told
        // apart. The table keeps only a view of the text; the object's own name stays put when the
        // unique_ptr moves, because the object itself does not.
        names_.add(id ? id->asText() : object->name(), *object);
        typeOf<SceneObject>().read(object.get(), definition,
                                   {"name", "id", "model", "components", "children"});
        return object;
    }

    std::unique_ptr<SceneObject> create(std::string name, const Reader& place) {
        count(1, place);
        return std::make_unique<SceneObject>(scene_, std::move(name));
    }

    /// A short description can ask for very many copies of a large model.
    void count(std::size_t parts, const Reader& place) {
        // Objects and a model's mesh renderers count, described components do not. A node with 3
        // parts adds 4: one in create() and three in createNodes().
        partCount_ += parts;
        if (partCount_ > kMostParts) {
            place.fail("the template has too many objects");
        }
    }

    void createNodes(SceneObject& parent, const std::vector<Model::Node>& nodes,
                     const Reader& place) {
        for (const Model::Node& node : nodes) {
            SceneObject& object = parent.addChild(create(node.name, place));
            nodeNames_.add(object.name(), object);
            // Passes the authored object's layer down through the whole model, since each node has
            // it before its own children are made.
            object.setLayer(parent.layer());
            object.transform().setLocalPosition(node.position);
            object.transform().setLocalRotation(node.rotation);
            object.transform().setLocalScale(node.scale);
            count(node.parts.size(), place);
            for (const Model::Part& part : node.parts) {
                auto& renderer = object.add<MeshRenderer>();
                renderer.mesh = part.mesh;
                renderer.material = part.material;
            }
            createNodes(object, node.children, place);
        }
    }

    void createContent(SceneObject& object, const Reader& definition) {
        if (const std::optional<Reader> components = definition.find("components")) {
            for (const Reader& fields : components->elements()) {
                unfilled_.emplace_back(&object.add(scene_.registry().create<Component>(fields)),
                                       fields);
            }
        }
        if (const std::optional<Reader> path = definition.find("model"); path && !path->isNull()) {
            // The temporary shared_ptr lives until the call returns, which keeps the nodes alive
            // while they are walked.
            createNodes(object, read<std::shared_ptr<Model>>(*path)->roots, *path);
        }
        if (const std::optional<Reader> children = definition.find("children")) {
            for (const Reader& child : children->elements()) {
                createContent(object.addChild(create(child)), child);
            }
        }
    }

    Scene& scene_;
    /// A model's nodes give way to authored objects, which often have the same names.
    ObjectNames nodeNames_;
    // With an authored "Door" and a model node "Door", a reference finds the authored one and is
    // not ambiguous. Two nodes of that name matter only if no authored object has it.
    ObjectNames names_{&nodeNames_};
    std::vector<std::pair<Component*, Reader>> unfilled_;
    std::size_t partCount_ = 0;
};

}  // namespace

std::unique_ptr<SceneObject> buildObject(const Reader& definition) {
    return Builder(definition.scene()).build(definition);
}

}  // namespace lumenstage
