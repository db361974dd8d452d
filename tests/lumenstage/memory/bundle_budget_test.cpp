/*
 * Loads bundles that are small as files but may be large once decoded, and holds the peak of
 * memory against what each bundle says it is charged. The helpers above the test write the scene
 * and model texts and pack them into a zip in memory. The test loads each zip in turn, notes the
 * charge or the refusal, and compares the growth with a bound made from it. The counting covers
 * the whole process, so the order in which the peak is reset and the baseline read matters.
 */
#include "lumenstage/scene/bundles/bundle_loader.h"
#include "tests/lumenstage/memory/counted_memory.h"
#include "tests/lumenstage/support/scene_test.h"
#include "tests/lumenstage/support/zip_file.h"

namespace lumenstage {
namespace {

using testing::HasSubstr;

constexpr std::ptrdiff_t kBudget = 512 << 20;
/// What loading any bundle takes besides its files and what it is charged: the scene's records.
constexpr std::ptrdiff_t kOverhead = 1 << 20;

/// A model of one mesh whose positions are `count` zeros, for they have no buffer view, and with
/// further members of the file.
std::string zerosModel(long count, const std::string& members = "") {
    // `members` lands between the accessors and the closing brace, so unless empty it must begin
    // with a comma. A position is three floats of 4 bytes: 300,000 of them decode to 3.6 MB from a
    // text of a few hundred bytes.
    return R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
        "nodes": [{"mesh": 0}], "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}],
        "accessors": [{"componentType": 5126, "count": )" +
           std::to_string(count) + R"(, "type": "VEC3"}])" + members + "}";
}

/// A bundle of that model alone.
std::string zeros(long count, const std::string& members = "") {
    return bundleOf(R"({"name": "Shape", "model": "models/shape.gltf"})",
                    {{"models/shape.gltf", zerosModel(count, members)}});
}

/// Pictures that take all that a bundle may, and after them a model of 400 positions.
std::string picturesThenModel() {
    // The eight pictures are to fill the budget exactly: 512 MiB over eight is 64 MiB each, or 16
    // bytes for each of the 2048 x 2048 pixels. The model's 400 positions then have no room left,
    // however small they are.
    std::map<std::string, std::string> files{{"models/shape.gltf", zerosModel(400)}};
    std::string children;
    for (int index = 0; index < 8; ++index) {
        const std::string path = "p" + std::to_string(index) + ".png";
        files[path] = FakePictureDecoder::file(2048, 2048);
        const std::string renderer =
            R"({"type": "MeshRenderer", "mesh": "quad", "material": {"texture": ")" + path + "\"}}";
        // The comma can follow every picture because the model's object comes last in the list.
        children += R"({"components": [)" + renderer + "]},";
    }
    return bundleOf(R"({"name": "Gallery", "children": [)" + children +
                        R"({"name": "Shape", "model": "models/shape.gltf"}]})",
                    files);
}

// Joins with commas and leaves none at either end: "{}" three times gives "{},{},{}", and zero
// times gives an empty text.
std::string repeated(const std::string& text, int times) {
    std::string result;
    for (int time = 0; time < times; ++time) {
        result += (time == 0 ? "" : ",") + text;
    }
    return result;
}

using BundleBudgetTest = SceneTest;

TEST_F(BundleBudgetTest, LoadingAddsNoMoreThanTheBundleIsChargedAndPastTheBudgetIsRefused) {
    // All the zips are built here, before the first baseline is read, so their own bytes are no
    // part of any growth. The forty million positions come to about 458 MiB as plain floats, which
    // is below the budget, so their refusal rests on more than the raw positions.
    const struct {
        const char* what;
        std::string zip;
        std::string outcome;
    } cases[] = {
        {"three hundred thousand positions without a view", zeros(300'000), "accepted"},
        {"an unused picture of 1 MiB in a data address",
         zeros(3, R"(, "images": [{"uri": "data:image/png;base64,)" + std::string(1 << 20, 'A') +
                      R"("}])"),
         "accepted"},
        {"a text of 16 MiB in extras",
         zeros(3, R"(, "extras": {"note": ")" + std::string(16 << 20, 'a') + R"("})"), "accepted"},
        {"five thousand empty materials",
         zeros(3, R"(, "materials": [)" + repeated("{}", 5'000) + "]"), "accepted"},
        {"forty million positions without a view", zeros(39'999'999),
         "templates/0(Shape)/model: models/shape.gltf: the bundle's pictures, models and "
         "animators are too large together"},
        {"a small model after pictures that take all there is", picturesThenModel(),
         "models/shape.gltf: the bundle's pictures, models and animators are too large "
         "together, past the 512 MiB that a bundle may take: pictures take 512 MiB, glTF "
         "documents 1 KiB"},
    };
    for (const auto& [what, zip, outcome] : cases) {
        // Without this the peak of an earlier, larger case would be taken for the growth of this
        // one.
        forgetPeak();
        const std::ptrdiff_t before = bytesInUse();
        // Stays as it is unless load() throws, so one comparison with `outcome` catches both an
        // unexpected refusal and a missing one.
        std::string refusal = "accepted";
        std::ptrdiff_t charged = 0;
        try {
            // The charge is all that is kept of the result. What loading took still shows in the
            // peak after the memory is given back.
            charged = static_cast<std::ptrdiff_t>(BundleLoader::load(scene, zip)->chargedMemory());
        } catch (const BundleError& error) {
            refusal = error.what();
        }
        const std::ptrdiff_t growth = peakBytesInUse() - before;
        EXPECT_THAT(refusal, HasSubstr(outcome)) << what;
        // The files stay unpacked in the bundle, beside what is decoded from them.
        EXPECT_LE(growth, (refusal == "accepted" ? charged : kBudget) + std::ssize(zip) + kOverhead)
            << what << ": grew by " << growth << " bytes, charged " << charged;
    }
}

}  // namespace
}  // namespace lumenstage
