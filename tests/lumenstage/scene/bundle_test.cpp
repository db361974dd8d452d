/*
 * Loads bundles built in memory and checks both what comes out of them and how faulty ones are
 * refused. Helpers assemble zip archives around a JSON description, a small glTF model or a single
 * component, and the tests edit one spot of that text to get a variant. Loading goes through
 * BundleLoader, either at once or frame by frame with advance, and a loaded bundle's templates are
 * then copied into the scene. The refusal tests compare messages, which must give the place of the
 * fault as a path into the bundle.
 */
#include "lumenstage/scene/bundles/bundle_loader.h"
#include "lumenstage/scene/drawing/renderers.h"
#include "tests/lumenstage/support/scene_test.h"
#include "tests/lumenstage/support/zip_file.h"

namespace lumenstage {
namespace {

using testing::HasSubstr;

// Holds a template as a field, so that a component can refer to the very template it belongs to
// and form a cycle.
struct Maker : Component {
    static void describe(ComponentType<Maker>& type) { type.field("makes", &Maker::makes); }

    std::shared_ptr<ObjectTemplate> makes;
};

// Nine floats and three indices, 36 + 12 = 48 bytes, which the views and the buffer in kGltf count
// on. The corners are (0, 0, 1), (1, 0, 1) and (0, 1, 1).
const std::string kTriangle =
    bytesOf(0.0F, 0.0F, 1.0F, 1.0F, 0.0F, 1.0F, 0.0F, 1.0F, 1.0F, 0, 1, 2);

// Body is moved by 2 along z and turned 90 degrees about y. Fin, its child, uses a matrix instead,
// stored column by column: scale 2, then a move by 1 along x. File names are relative to the
// model's folder, so skin.png lies one level above it. The tests search this text for exact
// pieces, so a change of spacing or order here can break their edits.
const std::string kGltf = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
    "nodes": [{"name": "Body", "translation": [0, 0, 2], "rotation": [0, 0.7071068, 0, 0.7071068],
               "children": [1]},
              {"name": "Fin", "mesh": 0, "matrix": [2,0,0,0, 0,2,0,0, 0,0,2,0, 1,0,0,1]}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 0}]}],
    "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [0.214, 0, 1, 1],
                                            "baseColorTexture": {"index": 0}}}],
    "textures": [{"source": 0}], "images": [{"uri": "../skin.png"}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                  {"bufferView": 1, "componentType": 5125, "count": 3, "type": "SCALAR"}],
    "bufferViews": [{"buffer": 0, "byteLength": 36}, {"buffer": 0, "byteOffset": 36, "byteLength": 12}],
    "buffers": [{"uri": "fish.bin", "byteLength": 48}]})";

// Replaces the first match only. If there is none, find returns npos and replace throws
// std::out_of_range, so an edit that no longer fits the text fails its test and does not quietly
// check the unedited model.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

std::string binaryGltf() {
    // Without a uri the buffer means the binary chunk of the same file.
    std::string json = replaced(kGltf, R"("uri": "fish.bin",)", "");
    // Chunks have to be a multiple of four bytes long, and JSON is padded with spaces: 701 bytes
    // would become 704.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const auto size = static_cast<int>(json.size());
    // The total of 28 + size + 48 is the 12-byte file header, two chunk headers of 8 bytes, the
    // JSON and the triangle. The size is an int so that bytesOf writes it as a four-byte field.
    return "glTF" + bytesOf(2, 28 + size + 48, size) + "JSON" + json + bytesOf(48, 0x4e4942) +
           kTriangle;
}

// The model is stored as fish.gltf even when a test passes the binary form, so that form has to be
// recognised by its content. The buffer and the picture sit where the uris in kGltf lead from
// models/.
std::string withModel(const std::string& gltf, const std::string& buffer = kTriangle) {
    return bundleOf(R"({"name": "Tank", "model": "models/fish.gltf"})",
                    {{"models/fish.gltf", gltf},
                     {"models/fish.bin", buffer},
                     {"skin.png", FakePictureDecoder::file(4, 2)}});
}

// fields starts with the quoted type name, since the text before it ends at "type":, and may go on
// with further fields. The two children share a name on purpose, so that a reference to "Twin" is
// ambiguous.
std::string withComponent(const std::string& fields, const TestFiles& files = {}) {
    return bundleOf(R"({"name": "Root", "components": [{"type": )" + fields +
                        R"(}], "children": [{"name": "Twin"}, {"name": "Twin"}]})",
                    files);
}

class BundleTest : public SceneTest {
protected:
    BundleTest() { registry.add<Maker>("Maker"); }
};

TEST_F(BundleTest, EachCopyRefersToItsOwnPartsAndSharesTheAssets) {
    const auto bundle = BundleLoader::load(scene, bundleOf(R"({"name": "Lamp",
        "components": [{"type": "Probe",
            "event": [{"target": "Bulb", "operation": "SetActive", "argument": false}]}],
        "children": [{"id": "Bulb", "components": [{"type": "MeshRenderer", "mesh": "sphere",
            "material": {"color": "#f00"}}]}]})"));
    SceneObject& first = bundle->loadTemplate(0)->instantiate();
    SceneObject& second = bundle->loadTemplate(0)->instantiate();

    // Only the second copy's Bulb may go off: the event's target has to be looked up within its
    // own copy, not in the template or the first copy.
    second.get<Probe>().event.invoke();
    EXPECT_TRUE(first.child(0).activeSelf());
    EXPECT_FALSE(second.child(0).activeSelf());
    const auto& material = first.child(0).get<MeshRenderer>().material;
    // Compares the pointers, so this holds only if both copies share one material and not merely
    // equal ones.
    EXPECT_EQ(material, second.child(0).get<MeshRenderer>().material);
    EXPECT_EQ(material->color, Color(1, 0, 0, 1));
}

TEST_F(BundleTest, EveryObjectOfALargeTemplateIsFoundByItsName) {
    // Child i switches off child 299 - i, so every object is a target exactly once and is still
    // active until its turn. From 150 on the caller has itself been switched off, and its event
    // must work all the same.
    constexpr int kCount = 300;
    std::string children;
    for (int index = 0; index < kCount; ++index) {
        children += R"({"name": ")" + std::to_string(index) + R"(", "components": [{"type": "Probe",
            "event": [{"operation": "SetActive", "argument": false, "target": ")" +
                    std::to_string(kCount - 1 - index) + "\"}]}]},";
    }
    // Each entry ends in a comma, so an empty object closes the list.
    const SceneObject& crowd = load(R"({"children": [)" + children + "{}]}");
    for (int index = 0; index < kCount; ++index) {
        crowd.child(index).get<Probe>().event.invoke();
        ASSERT_FALSE(crowd.child(kCount - 1 - index).activeSelf()) << index;
    }
}

TEST_F(BundleTest, SpawningDoesNotUseUpTheBundlesMemoryAllowance) {
    // The state's name alone takes 1 MiB. If every copy were charged for it, the 600 copies below
    // would add up to 600 MiB.
    const std::string animator = R"({"type": "Animator", "controller": {"states": [{"name": ")" +
                                 std::string(1 << 20, 'x') + "\"}]}}";
    const auto bundle = BundleLoader::load(
        scene, bundleOf(R"({"name": "Marker", "components": [)" + animator + "]}"));
    for (int copy = 0; copy < 600; ++copy) {
        ASSERT_NO_THROW(bundle->loadTemplate(0)->build()) << copy;
    }
}

TEST_F(BundleTest, ModelsComeInTheScenesAxes) {
    // The text form and the binary form have to give the same result.
    for (const std::string& gltf : {kGltf, binaryGltf()}) {
        const auto bundle = BundleLoader::load(scene, withModel(gltf));
        const SceneObject& fin = bundle->loadTemplate(0)->instantiate().child(0).child(0);
        const auto& renderer = fin.get<MeshRenderer>();
        const MeshData& mesh = renderer.mesh->data();

        EXPECT_EQ(fin.name(), "Fin");
        // In the file's own axes this corner ends up at (2, 0, -1).
        EXPECT_THAT(fin.transform().toWorld(mesh.vertices.at(1)), isNear({2, 0, 1}));
        // The file has no normals, so they are worked out from the corners. In the file this
        // triangle faces +z, and the turn to the scene's axes reverses that.
        EXPECT_THAT(mesh.normals.at(0), isNear(-kForward));
        // glTF gives colour factors in linear light: 0.214 is about 0.5 once converted, while 0
        // and 1 stay as they are.
        EXPECT_THAT(Vec3(renderer.material->color), isNear({0.5F, 0, 1}, 0.01F));
        EXPECT_EQ(renderer.material->texture->size(), Vec2(4, 2));
    }
}

TEST_F(BundleTest, WhatAModelHasBeyondWhatIsPlayedDoesNotStopItFromDrawing) {
    std::string gltf = kGltf;
    // Every replacement puts the text it found back in along with the additions, so the model
    // stays whole. The extensions are listed as used, not as required, which allows a loader to
    // ignore them.
    for (const auto& [from, to] : std::initializer_list<std::pair<std::string, std::string>>{
             {R"("asset")", R"("extensionsUsed": ["VENDOR_sway", "EXT_texture_webp"],
                 "extensions": {"VENDOR_sway": {"speed": 2}},
                 "skins": [{"joints": [0, 1]}], "cameras": [{"type": "perspective",
                     "perspective": {"yfov": 0.8, "znear": 0.1}}],
                 "animations": [{"channels": [{"sampler": 0, "target": {"node": 1, "path": "weights"}}],
                     "samplers": [{"input": 1, "output": 1}]}], "asset")"},
             {R"("name": "Fin",)", R"("name": "Fin", "skin": 0, "camera": 0, "weights": [0.5],
                 "extensions": {"VENDOR_sway": {}},)"},
             {R"("indices": 1, "material": 0})", R"("indices": 1, "material": 0,
                 "targets": [{"POSITION": 0}], "extensions": {"VENDOR_sway": {}}},
                 {"attributes": {"POSITION": 0}, "mode": 1})"},
             {R"("textures": [{"source": 0}])",
              R"("textures": [{"extensions": {"EXT_texture_webp": {"source": 0}}}])"},
         }) {
        gltf = replaced(gltf, from, to);
    }
    const auto bundle = BundleLoader::load(scene, withModel(gltf));
    const SceneObject& fin = bundle->loadTemplate(0)->instantiate().child(0).child(0);
    const auto& renderer = fin.get<MeshRenderer>();
    // One triangle has three indices. The second primitive, whose mode is lines, must add none.
    EXPECT_EQ(renderer.mesh->data().triangles.size(), 3);
    EXPECT_THAT(Vec3(renderer.material->color), isNear({0.5F, 0, 1}, 0.01F));
    // The picture is named only inside an extension, so the texture is left out, while the
    // material keeps its colour.
    EXPECT_EQ(renderer.material->texture, nullptr);
}

TEST_F(BundleTest, AModelsNodesCanBeNamedUnlessAnAuthoredObjectHasTheName) {
    // The authored object and the model's first node are both called Body. The name must lead to
    // the authored one, and Fin, which no authored object is called, to the model's node.
    SceneObject& body =
        load(R"({"name": "Body", "model": "models/fish.glb",
        "components": [{"type": "Probe", "event": [
            {"target": "Fin", "operation": "SetActive", "argument": false},
            {"target": "Body", "operation": "SetActive", "argument": false}]}]})",
             "", {{"models/fish.glb", binaryGltf()}, {"skin.png", FakePictureDecoder::file(1, 1)}});
    body.get<Probe>().event.invoke();
    // Passes only if both are off. activeSelf is an object's own flag, so Fin has to have been
    // switched off itself and not just through its parent.
    EXPECT_FALSE(body.activeSelf() || object("Fin").activeSelf());
    // This is the model's Body, which the event must not have reached.
    EXPECT_TRUE(body.child(0).activeSelf());
}

TEST_F(BundleTest, AFileThatIsUsedOftenIsNoSlowerToLoad) {
    std::string children = "{}";
    for (int count = 0; count < 100; ++count) {
        children += R"(, {"model": "models/fish.gltf"})";
    }
    // The 50,000 spaces make the model costly to read. Reading it again for each of the 100 uses
    // would be about 5 MB of text, so one advance is enough only if the work is shared.
    const std::string zip = bundleOf(R"({"name": "Shoal", "children": [)" + children + "]}",
                                     {{"models/fish.gltf", kGltf + std::string(50'000, ' ')},
                                      {"models/fish.bin", kTriangle},
                                      {"skin.png", FakePictureDecoder::file(1, 1)}});
    BundleLoader loader(scene, zip);
    loader.advance();
    EXPECT_TRUE(loader.isDone());
}

/// Empty templates, or templates of `objects` objects, named from 0 on.
std::string templates(int count, int objects = 1) {
    // The template itself counts as one object, so the loop starts at 1: objects = 3 gives two
    // children, and the default gives none.
    std::string children;
    for (int index = 1; index < objects; ++index) {
        children += std::string(children.empty() ? "" : ",") + "{}";
    }
    std::string list;
    for (int index = 0; index < count; ++index) {
        list += std::string(list.empty() ? "" : ",") + R"({"name": ")" + std::to_string(index) +
                R"(", "children": [)" + children + "]}";
    }
    return list;
}

TEST_F(BundleTest, TemplatesTakeFramesForWhatTheyHoldAndTooManyAreRefused) {
    // Counts the calls of advance until the loader is done. A refused bundle would throw out of
    // here and fail the test.
    const auto framesToLoad = [&](const std::string& zip) {
        BundleLoader loader(scene, zip);
        int frames = 0;
        for (; !loader.isDone(); ++frames) {
            loader.advance();
        }
        return frames;
    };
    // Many small templates have to share a frame: 5,000 in at most four frames is 1,250 or more in
    // each on average.
    EXPECT_LE(framesToLoad(bundleOf(templates(5'000))), 4);
    EXPECT_GE(framesToLoad(bundleOf(templates(6, 4'000))), 6)
        << "a frame must not build more than one large template";

    // The limit itself is still allowed, and one more is refused.
    EXPECT_EQ(refusalOf(bundleOf(templates(Bundle::kMostTemplates))), "accepted");
    EXPECT_THAT(refusalOf(bundleOf(templates(Bundle::kMostTemplates + 1))),
                HasSubstr("bundle.json/templates: there are more than 10000 templates"));
}

TEST_F(BundleTest, BadArchivesAndDescriptionsAreRefusedWithTheirPlace) {
    // The damaged cases below are cut or edited from this bundle. Cutting 30 bytes takes away the
    // zip's end record, from which an archive is read. "Rot!" is as long as "Root", so sizes and
    // offsets still fit and only the checksum can tell.
    const std::string sound = bundleOf(R"({"name": "Root"})");
    // The first bomb claims 600 MiB with one byte behind it, so the claim alone must be enough to
    // refuse it; the second holds more than the two bytes it claims. Entry names are compared
    // after tidying, which makes a.png and ./a.png the same. The long run of brackets has to end
    // in an error and not in a stack overflow. 1e60 fits a double but not a 32-bit float. In the
    // last case a single vertex leaves 0 as the only valid index.
    const std::pair<std::string, std::string> cases[] = {
        {sound.substr(0, sound.size() - 30), "The archive cannot be read"},
        {replaced(sound, "Root", "Rot!"), "bundle.json: the entry is damaged"},
        {zipOf({{"bomb", "x"}}, 600 << 20), "bomb: the bundle is too large"},
        {zipOf({{"bomb", "longer than it claims"}}, 2), "bomb: "},
        {zipOf({{"bundle.json", R"({"format": 1, "templates": [{"name": "A"}]})"},
                {"bundle.json", R"({"format": 1, "templates": [{"name": "B"}]})"}}),
         "bundle.json: the archive holds two entries of this name"},
        {zipOf({{"bundle.json", R"({"format": 1, "templates": [{"name": "A"}]})"},
                {"a.png", ""},
                {"./a.png", ""}}),
         "./a.png: the archive holds two entries of this name"},
        {bundleOf("", {{"a/../../x", ""}}), "a/../../x: the entry points outside"},
        {bundleOf("", {{"/etc/x", ""}}), "/etc/x: the entry points outside"},
        {"", "bundle.json: the file is missing"},
        {bundleOf("{"), "parse error at line 1"},
        {zipOf({{"bundle.json", R"({"format": 2})"}}), "bundle.json/format: version 2 is not"},
        {bundleOf(std::string(100'000, '[')), "nested too deeply"},
        {bundleOf(R"({"name": "A", "layer": 32})"), "templates/0(A)/layer: expected"},
        {bundleOf(R"({"name": "A", "scale": [1, 1e60, 1]})"), "scale/1: expected a number of 32"},
        {withComponent(R"("Lamp")"), "components/0(Lamp)/type: there is no type"},
        {withComponent(R"("Light", "range": "far")"),
         "bundle.json/templates/0(Root)/components/0(Light)/range: expected a number"},
        {withComponent(R"("Light", "rnage": 1)"), "rnage: there is no such field"},
        {withComponent(R"("Light", "kind": 3)"), "kind: Index 3 is out of range"},
        {withComponent(R"("NCSubscriber", "publisher": "Gone")"), "publisher: there is no object"},
        {withComponent(R"("NCSubscriber", "publisher": "Twin")"), "publisher: several objects"},
        {withComponent(R"("NCSubscriber", "publisher": ".")"), "has no such NCPublisher"},
        {withComponent(R"("Probe", "event": [{"operation": "Fly"}])"), "event/0/operation: "},
        {withComponent(R"("Probe", "event": [{"operation": "SetActive", "argument": 1}])"),
         "argument: expected true or false"},
        {withComponent(R"("Maker", "makes": "Root")"),
         "makes: the reference to \"Root\" is cyclic"},
        {withComponent(R"("MeshRenderer", "material": {"texture": "../x.png"})"),
         "texture: the bundle holds nothing named"},
        {withComponent(R"("MeshRenderer", "material": {"texture": "x.png"})", {{"x.png", "?"}}),
         "texture: x.png: Not a picture"},
        {withComponent(
             R"("MeshRenderer", "mesh": {"vertices": [[0, 0, 0]], "triangles": [0, 0, 1]})"),
         "mesh: the mesh's index 1 is out of range"},
    };
    for (const auto& [zip, refusal] : cases) {
        EXPECT_THAT(refusalOf(zip), HasSubstr(refusal));
    }
    // Refused bundles must leave no objects behind in the scene.
    EXPECT_TRUE(scene.root().children().empty());
}

TEST_F(BundleTest, BadModelsAreRefusedWithTheirPlace) {
    // Changes one place in the text model, so the refusal can only come from that edit.
    const auto edited = [](const std::string& from, const std::string& to) {
        return withModel(replaced(kGltf, from, to));
    };
    // Making node 0 a child of node 1 closes a cycle, as node 1 is already a child of node 0. Four
    // vertices need 48 bytes where the view has 36, and a second view of 16 bytes would end at 36
    // + 16 = 52 in a buffer of 48. Keeping 44 bytes of the triangle and adding a 3 changes just
    // the last index, with vertices 0 to 2 present. The final case announces a chunk of 56 bytes
    // when only 48 follow.
    const std::pair<std::string, std::string> cases[] = {
        {edited("fish.bin", "../../../etc/passwd"), "\"../../../etc/passwd\" points outside"},
        {edited("../skin.png", "/etc/passwd"), "\"/etc/passwd\" points outside"},
        {edited(R"("mesh": 0)", R"("children": [0])"), "node 0 is in a cycle"},
        {edited(R"("mesh": 0)", R"("mesh": 5)"), "nodes/1/mesh: there is no mesh 5"},
        {edited(R"("mesh": 0)", R"("mesh": "0")"), "nodes/1/mesh: expected a whole number"},
        {edited(R"("children": [1])", R"("children": [2])"),
         "nodes/0/children/0: there is no node 2"},
        {edited(R"("children": [1])", R"("children": 1)"), "nodes/0/children: expected a list"},
        {edited(R"("nodes": [0])", R"("nodes": [-1])"), "scenes/0/nodes/0: there is no node -1"},
        {edited(R"("scenes")", R"("scene": 1, "scenes")"), "scene: there is no scene 1"},
        {edited(R"("translation": [0, 0, 2])", R"("translation": [0, 2])"),
         "nodes/0/translation: expected a list of 3 numbers"},
        {edited(R"("meshes": [{"primitives": [)", R"("meshes": [{"primitives": [], "p": [)"),
         "meshes/0/primitives: expected a list of at least one primitive"},
        {edited(R"("primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 0}])",
                R"("primitives": {"attributes": {"POSITION": 0}})"),
         "meshes/0/primitives: expected a list of records"},
        {edited(R"("primitives")", R"("primitive")"), "meshes/0: \"primitives\" is missing"},
        {edited(R"({"attributes": {"POSITION": 0}, )", "{"),
         "meshes/0/primitives/0: \"attributes\" is missing"},
        {edited(R"({"POSITION": 0})", "{}"),
         "meshes/0/primitives/0/attributes: expected at least one attribute"},
        {edited(R"("POSITION": 0)", R"("POSITION": 2)"),
         "meshes/0/primitives/0/attributes/POSITION: there is no accessor 2"},
        {edited(R"("indices": 1)", R"("indices": 1, "mode": 7)"),
         "meshes/0/primitives/0/mode: expected a whole number from 0 to 6"},
        {edited(R"("indices": 1)", R"("indices": 2)"),
         "meshes/0/primitives/0/indices: there is no accessor 2"},
        {edited(R"("material": 0)", R"("material": 1)"),
         "meshes/0/primitives/0/material: there is no material 1"},
        {edited(R"("baseColorTexture": {"index": 0})", R"("baseColorTexture": {"index": 1})"),
         "materials/0/pbrMetallicRoughness/baseColorTexture/index: there is no texture 1"},
        {edited(R"("source": 0)", R"("source": 1.5)"),
         "textures/0/source: expected a whole number"},
        {edited(R"("bufferView": 1)", R"("bufferView": 2)"),
         "accessors/1/bufferView: there is no buffer view 2"},
        {edited(R"("buffer": 0, "byteOffset")", R"("buffer": 1, "byteOffset")"),
         "bufferViews/1/buffer: there is no buffer 1"},
        {edited(R"("images": [{"uri": "../skin.png"}])", R"("images": {"uri": "../skin.png"})"),
         "images: expected a list of records"},
        {edited(R"("images": [{"uri": "../skin.png"}])", R"("images": [{"bufferView": 9}])"),
         "images/0/bufferView: there is no buffer view 9"},
        {edited(R"("count": 3)", R"("count": 4)"), "accessor 0 reaches past"},
        {edited(R"("byteLength": 12)", R"("byteLength": 16)"), "buffer view 1 reaches past"},
        {edited(R"("byteLength": 48)", R"("byteLength": 4800000000)"),
         "the bundle's pictures, models and animators are too large"},
        {edited(R"("byteLength": 48)", R"("byteLength": 1e308)"), "a buffer's length is not"},
        {withModel(kGltf, kTriangle.substr(0, 44) + bytesOf(3)), "the mesh's index 3 is out"},
        {withModel(replaced(binaryGltf(), bytesOf(48, 0x4e4942), bytesOf(56, 0x4e4942))),
         "the file is cut short"},
    };
    for (const auto& [zip, refusal] : cases) {
        // The template and the model's file lead every message, so the table gives only the rest.
        // The binary case shares this prefix because withModel stores it under the same name.
        EXPECT_THAT(refusalOf(zip), HasSubstr("0(Tank)/model: models/fish.gltf: " + refusal));
    }
}

}  // namespace
}  // namespace lumenstage
