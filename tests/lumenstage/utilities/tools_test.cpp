/*
 * Checks the smaller tools one by one: text and HTML, times, mesh bounds, the search for children,
 * debug lines and picture downloads. The plain text and time tests need no scene, while the others
 * load one from JSON and step its frames. In the download tests the fake HTTP platform answers
 * only when told to, so the order of requests, answers and steps is part of each test.
 */
#include <cmath>
#include <cstdlib>

#include "lumenstage/utilities/date_time_tools.h"
#include "lumenstage/utilities/debug_tools.h"
#include "lumenstage/utilities/image_download_tools.h"
#include "lumenstage/utilities/mesh_tools.h"
#include "lumenstage/utilities/stage_object_tools.h"
#include "lumenstage/utilities/text_tools.h"
#include "tests/lumenstage/support/scene_test.h"

namespace lumenstage {
namespace {

using namespace std::chrono_literals;
using ToolsTest = SceneTest;

TEST(HtmlTools, EncodingTagValuesAndStripping) {
    using namespace HTMLTools;
    const std::string text = R"(<a b="c">'&lt;')";
    // The ampersand of the "&lt;" already in the text is encoded as well. Decoding must therefore
    // undo one level only, or the round trip would end in a bare "<".
    EXPECT_EQ(HtmlEncode(text), "&lt;a b=&quot;c&quot;&gt;&apos;&amp;lt;&apos;");
    EXPECT_EQ(HtmlDecode(HtmlEncode(text)), text);

    // Either kind of quote opens or closes a value, even when the two differ. A value that is
    // never closed runs to the end of the text, and quotes ahead of the attribute are not taken
    // for its own.
    EXPECT_EQ(GrabHTMLTagValue(R"(<img alt="x" src='a.png">)", "src"), "a.png");
    EXPECT_EQ(GrabHTMLTagValue(R"(src="open)", "src"), "open");
    EXPECT_EQ(GrabHTMLTagValue(R"("a" src=b)", "src"), "");
    EXPECT_EQ(GrabHTMLTagValue(R"("a")", "src"), "");

    // A tag runs from the first "<" to the next ">", so "<b <i>" goes as one. A tag that is broken
    // by a newline or never closed stays.
    EXPECT_EQ(StripHTML("a<b <i>c</i> > d <e\nf> <g"), "ac > d <e\nf> <g");
}

TEST(TextTools, EveryOccurrenceIsReplacedAndAnEmptyPatternIsRefused) {
    EXPECT_EQ(replaceAll("a-b--c", "-", "+"), "a+b++c");
    // Matches are taken from the left without overlap: the first two letters become "b" and the
    // third is left over.
    EXPECT_EQ(replaceAll("aaa", "aa", "b"), "ba");
    EXPECT_EQ(replaceAll("", "a", "b"), "");
    EXPECT_THROW(replaceAll("abc", "", "x"), std::invalid_argument);
}

TEST(DateTimeTools, UnixTimesRoundDownAndRespectTheZone) {
    using namespace DateTimeTools;
    EXPECT_EQ(ConvertToUnixTimestamp(ConvertFromUnixTimestamp(0.9)), 0);
    // Rounds towards the past: cutting off the fraction would give -1.
    EXPECT_EQ(ConvertToUnixTimestamp(ConvertFromUnixTimestamp(-1.5)), -2);
    EXPECT_THROW(ConvertFromUnixTimestamp(NAN), SceneError);

    // In a POSIX zone string the sign is reversed, so this zone is two hours ahead of UTC.
    // Midnight of the epoch read as local time is thus 7200 seconds before the Unix epoch.
    setenv("TZ", "EAST-2", 1);
    const DateTime local = MStoDateTimeLocal(1500);
    EXPECT_EQ(local.reading - m_epochStart.reading, 2h + 1500ms);
    EXPECT_EQ(ConvertToUnixTimestamp(local), 1);
    EXPECT_EQ(ConvertToUnixTimestamp(m_epochStart), -7200);
    unsetenv("TZ");
}

TEST_F(ToolsTest, MeshesAreMeasured) {
    SceneObject& root = load(R"({"position": [10, 0, 0], "children": [
        {"name": "Box", "position": [3, 0, 0], "rotation": [0, 90, 0], "scale": [4, 1, 2],
         "components": [{"type": "MeshRenderer", "mesh": "cube"}]},
        {"active": false, "scale": [99, 99, 99],
         "components": [{"type": "MeshRenderer", "mesh": "cube"}]}]})");
    // The measured size ignores the rotation. The bounds below do not: the quarter turn swaps x
    // and z, so the box covers x 12 to 14 and z -2 to 2. Their lower x is 10 because the root's
    // own position counts, and the huge inactive child adds nothing.
    EXPECT_THAT(MeshTools::GetActualMeshBounds(object("Box")), isNear({4, 1, 2}));
    const Bounds bounds = MeshTools::getAABBMeshBounds(root);
    EXPECT_THAT(bounds.min, isNear({10, -0.5F, -2}));
    EXPECT_THAT(bounds.max, isNear({14, 0.5F, 2}));
}

TEST_F(ToolsTest, ChildrenAreFoundInHierarchyOrderAndTurnAboutTheirUpAxis) {
    using namespace StageObjectTools;
    SceneObject& root = load(R"({"name": "Root", "children": [
        {"active": false, "children": [{"name": "X"}]}, {"name": "X", "position": [2, 9, 0]}]})");
    EXPECT_EQ(GetChildWithName(root, "Root", false), &root);
    // The flag admits inactive objects. The first X sits under an inactive parent, so without the
    // flag the search passes on to the second.
    EXPECT_EQ(GetChildWithName(root, "X", true), &root.child(0).child(0));
    EXPECT_EQ(GetChildWithName(root, "X", false), &root.child(1));
    EXPECT_EQ(GetChildWithName(root, "x", true), nullptr);

    // The target is 9 units higher, but only its direction on the ground counts, so the object
    // turns without tilting.
    LookAroundY(root.child(0).transform(), root.child(1).transform());
    EXPECT_THAT(root.child(0).transform().forward(), isNear(kRight));
}

TEST_F(ToolsTest, ADebugLineIsDrawnInEveryFrame) {
    std::vector<Vec3> ends;
    scene.shared<DebugTools::DebugLines>().display = [&](Vec3, Vec3 end) { ends.push_back(end); };
    DebugTools::DrawDebugLine(scene.createObject("Parent"), kUp, kRight);
    step(2);
    EXPECT_EQ(ends, std::vector(2, kRight));
}

TEST_F(ToolsTest, PicturesAreCachedForAsLongAsTheDownloaderLives) {
    Lines answers;
    Component& owner = loadComponents(R"({"type": "Probe"})").get<Probe>();
    const auto download = [&](const std::string& url) {
        ImageDownloadTools::downloadImage(owner, url, [&](const auto& texture, const auto& error) {
            answers.push_back(texture ? std::to_string(texture->bitmap.width) : error);
        });
    };
    // The empty address causes neither a request nor an answer. Both "a" downloads start before a
    // picture has arrived, so nothing is cached yet and each makes its own request.
    for (const char* url : {"", "a", "a", "gone", "broken"}) {
        download(url);
    }
    platform.http.answer("a", FakePictureDecoder::file(4, 4));
    platform.http.answer("a", FakePictureDecoder::file(8, 8));
    platform.http.fail("gone", "HTTP 404");
    platform.http.answer("broken", "?");
    step();
    // Answered from the cache within the call, with no further step. The picture kept is the first
    // one, 4 wide, not the later one of 8.
    download("a");
    EXPECT_EQ(answers, (Lines{"4", "8", "HTTP 404", "Not a picture", "4"}));

    // The cache goes with this object, so the last download has to request "a" again.
    object("ImageDownloaderUtility").destroy();
    step();
    download("a");
    EXPECT_EQ(platform.http.requestedUrls(), (Lines{"a", "a", "gone", "broken", "a"}));
}

TEST_F(ToolsTest, APictureIsNeverHandedToAnOwnerThatHasGone) {
    Lines answers;
    for (const char* name : {"Gone", "Stays"}) {
        Component& owner = load(R"({"name": ")" + std::string(name) + R"(",
            "components": [{"type": "Probe"}]})")
                               .get<Probe>();
        ImageDownloadTools::downloadImage(
            owner, "flag",
            [&answers, name](const auto&, const auto&) { answers.emplace_back(name); });
    }
    object("Gone").destroy();
    step();
    // Both owners asked before a picture came, so there are two requests to answer. The first
    // owner is already gone by then, and its callback must stay silent.
    platform.http.answer("flag", FakePictureDecoder::file(2, 2));
    platform.http.answer("flag", FakePictureDecoder::file(2, 2));
    step();
    EXPECT_EQ(answers, Lines{"Stays"});
}

}  // namespace
}  // namespace lumenstage
