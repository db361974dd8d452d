/*
 * Turns a parsed glTF document into a Model tree whose nodes, meshes and rotations are mirrored
 * into the scene's axes. Model::load parses the file and gives it to a Converter, which walks from
 * the scene's roots down through node(), parts() and mesh(), and from there to material() and
 * texture(). Results are cached by glTF index, so nodes that name the same mesh share its Mesh and
 * Material objects. Memory is charged to the bundle along the way, and a Converter serves one
 * convert() only, since its visited nodes are never cleared.
 */
#include "lumenstage/scene/models/model.h"

#include <algorithm>
#include <limits>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "lumenstage/scene/bundles/bundle.h"
#include "lumenstage/scene/models/gltf_file.h"
#include "lumenstage/scene/platform/log.h"
#include "lumenstage/scene/scene.h"

namespace lumenstage {
namespace {

// Roots are at depth 0, so levels 0 to 63 are accepted and a node at depth 64 throws. This bounds
// the recursion of node().
constexpr int kDeepestNode = 64;

/// glTF's z axis points backward.
const Vec3 kMirror{1, 1, -1};

// The fallback is returned whole unless the count of numbers matches exactly: two numbers for a
// Vec3 change none of its parts. An absent glTF field is an empty list and so takes the same way.
template <class Vector>
Vector vectorOr(const std::vector<double>& numbers, Vector fallback) {
    for (int index = 0; std::ssize(numbers) == Vector::length() && index < Vector::length();
         ++index) {
        fallback[index] = static_cast<float>(numbers[index]);
    }
    return fallback;
}

// A matrix of 16 numbers replaces the separate position, rotation and scale. Everything is worked
// out in glTF's axes first and mirrored at the end, so both forms pass through the same
// conversion.
void readPose(const tinygltf::Node& source, Model::Node& node) {
    Vec3 position = vectorOr(source.translation, Vec3(0));
    const glm::vec4 parts = vectorOr(source.rotation, glm::vec4(0, 0, 0, 1));
    // glTF stores a quaternion as x, y, z, w, while this constructor takes w first.
    Quat rotation(parts.w, parts.x, parts.y, parts.z);
    node.scale = vectorOr(source.scale, Vec3(1));
    if (source.matrix.size() == 16) {
        const glm::mat4 matrix(glm::make_mat4(source.matrix.data()));
        glm::mat3 axes(matrix);
        // A mirroring matrix has a negative determinant, which no rotation can express. Negating
        // all three scales moves the mirroring into the scale: columns (-2,0,0), (0,3,0), (0,0,4)
        // give the scale (-2,-3,-4) and leave the axes (1,0,0), (0,-1,0), (0,0,-1), a half turn
        // about x.
        const float handedness = glm::determinant(axes) < 0 ? -1 : 1;
        for (int axis = 0; axis < 3; ++axis) {
            node.scale[axis] = glm::length(axes[axis]) * handedness;
            // An axis scaled to nothing has no direction; dividing by its length would give NaN.
            axes[axis] = node.scale[axis] == 0 ? Vec3(0) : axes[axis] / node.scale[axis];
        }
        position = Vec3(matrix[3]);
        rotation = glm::quat_cast(axes);
    }
    // Mirroring z flips the sense of turns about x and y but not about z, so 90 degrees about y
    // becomes -90. Scale runs along the node's own axes and needs no change.
    node.position = position * kMirror;
    node.rotation = Quat(rotation.w, -rotation.x, -rotation.y, rotation.z);
    // The dot product is finite only if all four parts of the rotation are, so one test covers
    // them.
    if (!isFinite(node.position) || !isFinite(node.scale) ||
        !std::isfinite(glm::dot(rotation, rotation))) {
        throw SceneError("the pose of node \"" + node.name + "\" is not finite");
    }
}

/// What a mesh of this data goes on to take: the normals and texture points that it makes for
/// itself, and the copy of it all that drawing keeps.
std::size_t costToFinish(const MeshData& data) {
    // With a 12-byte Vec3, an 8-byte Vec2 and a 4-byte int, 100 vertices and 300 corners cost 3200
    // + 1200 = 4400 bytes; missing normals add another 1200 and missing texture points 800.
    const std::size_t vertices = data.vertices.size();
    const std::size_t whole =
        vertices * (2 * sizeof(Vec3) + sizeof(Vec2)) + data.triangles.size() * sizeof(int);
    return whole + (data.normals.empty() ? vertices * sizeof(Vec3) : 0) +
           (data.uvs.empty() ? vertices * sizeof(Vec2) : 0);
}

// Holds references to the bundle and the document, so both must outlive it.
class Converter {
public:
    Converter(Bundle& bundle, const tinygltf::Model& gltf) : bundle_(bundle), gltf_(gltf) {}

    std::shared_ptr<Model> convert(const std::string& path) {
        // A file that names no default scene has -1 here and gets scene 0.
        const int scene = std::max(gltf_.defaultScene, 0);
        for (const int root : gltfEntry(gltf_.scenes, scene, "scene").nodes) {
            model_->roots.push_back(node(root, 0));
        }
        if (!leftOut_.empty()) {
            const auto [mesh, primitive] = leftOut_.front();
            std::string line = path + ": points and lines are not drawn; left out primitive " +
                               std::to_string(primitive) + " of mesh " + std::to_string(mesh);
            if (leftOut_.size() > 1) {
                line += " and " + std::to_string(leftOut_.size() - 1) + " more";
            }
            bundle_.scene().log().info(line);
        }
        return model_;
    }

private:
    Model::Node node(int index, int depth) {
        const tinygltf::Node& source = gltfEntry(gltf_.nodes, index, "node");
        // The index is recorded before the children are visited, so a cycle is caught on its way
        // back to this node. The set is kept for the whole walk, which also catches a node reached
        // through two parents or listed twice as a root.
        if (!visited_.insert(index).second) {
            throw SceneError("node " + std::to_string(index) + " is in a cycle or has two parents");
        }
        if (depth == kDeepestNode) {
            throw SceneError("the nodes are nested too deeply");
        }
        Model::Node converted{.name = source.name};
        readPose(source, converted);
        if (source.mesh >= 0) {
            converted.parts = parts(source.mesh);
            // Each node holds its own copy of the list of parts, so this is charged per node,
            // while the meshes behind it are charged once in mesh().
            bundle_.chargeMemory(converted.parts.size() * sizeof(Model::Part), Charge::Models);
        }
        for (const int child : source.children) {
            converted.children.push_back(node(child, depth + 1));
        }
        return converted;
    }

    // Converts a mesh the first time it is asked for. Primitives left out are therefore noted
    // once, however many nodes use the mesh, and a mesh of nothing but points or lines gives an
    // empty list.
    const std::vector<Model::Part>& parts(int index) {
        const auto [known, isNew] = parts_.try_emplace(index);
        if (isNew) {
            const auto& primitives = gltfEntry(gltf_.meshes, index, "mesh").primitives;
            for (std::size_t place = 0; place < primitives.size(); ++place) {
                const tinygltf::Primitive& primitive = primitives[place];
                if (primitive.mode < TINYGLTF_MODE_TRIANGLES) {
                    // Points and lines: the scene draws triangles only.
                    leftOut_.emplace_back(index, place);
                } else {
                    known->second.push_back({mesh(primitive), material(primitive.material)});
                }
            }
        }
        return known->second;
    }

    std::shared_ptr<Mesh> mesh(const tinygltf::Primitive& primitive) {
        // An absent attribute stays an empty list, which costToFinish() takes into account.
        // Texture points get a factor of 1 and are not mirrored.
        MeshData data{.vertices = attribute(primitive, "POSITION", kMirror),
                      .normals = attribute(primitive, "NORMAL", kMirror),
                      .uvs = attribute(primitive, "TEXCOORD_0", Vec2(1))};
        std::vector<int> corners;
        // Without indices the vertices are used in order, as corners 0, 1, 2 and so on.
        if (primitive.indices < 0) {
            bundle_.chargeMemory(data.vertices.size() * sizeof(int), Charge::Models);
            corners.resize(data.vertices.size());
            std::iota(corners.begin(), corners.end(), 0);
        } else {
            constexpr double kLargest = std::numeric_limits<int>::max();
            const std::vector<double> indices = numbers(primitive.indices, 1);
            bundle_.chargeMemory(indices.size() * sizeof(int), Charge::Models);
            corners.reserve(indices.size());
            for (const double index : indices) {
                // Converting a double beyond the range of int is undefined, so 4294967295 becomes
                // 2147483647. Negative numbers and NaN fail the comparison and become -1.
                corners.push_back(index >= 0 ? static_cast<int>(std::min(index, kLargest)) : -1);
            }
        }
        // Must come before the charge below, which counts the finished triangles, not the corners
        // of a strip or fan.
        data.triangles = triangles(primitive.mode, std::move(corners));
        bundle_.chargeMemory(costToFinish(data), Charge::Models);
        auto converted = std::make_shared<Mesh>(std::move(data));
        if (!model_->firstMesh) {
            model_->firstMesh = converted;
        }
        return converted;
    }

    // Reads an attribute into vectors, each multiplied by `factor` part by part. The list starts
    // out filled with the factor, so with kMirror a z of 5 ends as -5. The loop needs `flat` to
    // hold whole vectors: 9 numbers of width 3 make 3 of them.
    template <class Vector>
    std::vector<Vector> attribute(const tinygltf::Primitive& primitive, const char* name,
                                  Vector factor) {
        const auto found = primitive.attributes.find(name);
        if (found == primitive.attributes.end()) {
            return {};
        }
        constexpr int kWidth = Vector::length();
        const std::vector<double> flat = numbers(found->second, kWidth);
        bundle_.chargeMemory(flat.size() / kWidth * sizeof(Vector), Charge::Models);
        std::vector<Vector> vectors(flat.size() / kWidth, factor);
        for (std::size_t index = 0; index < flat.size(); ++index) {
            vectors[index / kWidth][static_cast<int>(index % kWidth)] *=
                static_cast<float>(flat[index]);
        }
        return vectors;
    }

    std::vector<double> numbers(int accessor, int width) {
        return gltfNumbers(bundle_, gltf_, accessor, width);
    }

    /// A list of triangles from the corners of a primitive of triangles, a strip or a fan, as
    /// glTF 2.0 defines them: every triangle keeps the winding of the first.
    std::vector<int> triangles(int mode, std::vector<int> corners) {
        if (mode == TINYGLTF_MODE_TRIANGLES) {
            return corners;
        }
        // The sizes are unsigned, so fewer than three corners must be caught before 2 is taken
        // away.
        const std::size_t count = corners.size() < 3 ? 0 : corners.size() - 2;
        bundle_.chargeMemory(count * 3 * sizeof(int), Charge::Models);
        std::vector<int> result;
        result.reserve(count * 3);
        for (std::size_t first = 0; first < count; ++first) {
            if (mode == TINYGLTF_MODE_TRIANGLE_STRIP) {
                // Every second triangle of a strip runs the other way round.
                const std::size_t odd = first % 2;
                // Corners 0 to 4 give (0,1,2), (1,3,2) and (2,3,4).
                result.insert(result.end(),
                              {corners[first], corners[first + 1 + odd], corners[first + 2 - odd]});
            } else {
                // Corners 0 to 4 give (1,2,0), (2,3,0) and (3,4,0); all share the first corner.
                result.insert(result.end(), {corners[first + 1], corners[first + 2], corners[0]});
            }
        }
        return result;
    }

    // A primitive without a material has index -1 and gets null. References into a std::map
    // survive later insertions, so `converted` can be filled in place.
    std::shared_ptr<Material> material(int index) {
        std::shared_ptr<Material>& converted = materials_[index];
        if (converted || index < 0) {
            return converted;
        }
        const tinygltf::Material& source = gltfEntry(gltf_.materials, index, "material");
        const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
        converted = std::make_shared<Material>();
        converted->name = source.name;
        // MASK counts as transparent just as BLEND does.
        converted->transparent = source.alphaMode != "OPAQUE";
        // glTF's factors are linear and the material keeps sRGB, so 0.214 becomes about 0.5. The
        // conversion leaves alpha as it is.
        converted->color = glm::convertLinearToSRGB(vectorOr(surface.baseColorFactor, Color(1)));
        // glTF ignores the alpha of an opaque material, so it is set to 1 here.
        converted->color.a = converted->transparent ? converted->color.a : 1;
        converted->emission = {glm::convertLinearToSRGB(vectorOr(source.emissiveFactor, Vec3(0))),
                               1};
        converted->metallic = static_cast<float>(std::clamp(surface.metallicFactor, 0.0, 1.0));
        converted->roughness = static_cast<float>(std::clamp(surface.roughnessFactor, 0.0, 1.0));
        converted->doubleSided = source.doubleSided;
        converted->unlit = source.extensions.contains("KHR_materials_unlit");
        if (const int picture = surface.baseColorTexture.index; picture >= 0) {
            // Without a source, the picture is in a form that an extension gives, which is not
            // read.
            if (const int image = gltfEntry(gltf_.textures, picture, "texture").source;
                image >= 0) {
                converted->texture = texture(image);
            }
        }
        return converted;
    }

    // Cached by image, not by glTF texture, so textures that share a source also share the decoded
    // picture.
    std::shared_ptr<Texture> texture(int index) {
        std::shared_ptr<Texture>& decoded = textures_[index];
        if (!decoded) {
            const tinygltf::Image& image = gltfEntry(gltf_.images, index, "image");
            // A picture lies either in the image record itself or in a buffer view. This is a view
            // of the document's bytes, not a copy.
            const std::string_view linked(reinterpret_cast<const char*>(image.image.data()),
                                          image.image.size());
            decoded = bundle_.decodePicture(
                image.bufferView < 0 ? linked : gltfView(gltf_, image.bufferView));
        }
        return decoded;
    }

    Bundle& bundle_;
    const tinygltf::Model& gltf_;
    // Made up front because mesh() sets firstMesh while the nodes are still being converted.
    std::shared_ptr<Model> model_ = std::make_shared<Model>();
    std::set<int> visited_;
    std::map<int, std::vector<Model::Part>> parts_;
    std::map<int, std::shared_ptr<Material>> materials_;
    std::map<int, std::shared_ptr<Texture>> textures_;
    /// Mesh and primitive of each point or line primitive.
    std::vector<std::pair<int, std::size_t>> leftOut_;
};

}  // namespace

// The parsed document is a local that outlives the temporary Converter referring to it.
std::shared_ptr<Model> Model::load(const Reader& path) {
    const tinygltf::Model gltf = parseGltf(path.bundle(), path.asText(), *path.asFile());
    return Converter(path.bundle(), gltf).convert(path.asText());
}

}  // namespace lumenstage
