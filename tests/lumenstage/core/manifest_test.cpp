/*
 * Checks how the list of experiences is downloaded, read and narrowed down to one. The component
 * asks for the manifest in its first frame, and the test then answers or fails that request. The
 * selection needs both a list and a designation, which may come in either order; without a
 * designation, a countdown picks the first entry. When download or reading fails, nothing is
 * selected and the status stays InProgress.
 */
#include "lumenstage/core/manifest/masterlist.h"
#include "tests/lumenstage/support/scene_test.h"

namespace lumenstage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string kRepository = "https://cdn.example/virtual-reality/native_ar/asset_bundles/2020/";
const std::string kManifestUrl = kRepository + "masterlist.json";
// Two entries share the name "b" so that tests can tell which duplicate is picked and whether the
// name is listed twice.
const std::string kThree =
    R"({"name": "a"}, {"name": "b", "version": 1}, {"name": "b", "version": 2})";

class ManifestTest : public SceneTest {
protected:
    // The first step lets the component send its request, as there is nothing to answer before it;
    // the last one delivers the body. Its length of 0.25 s counts towards the countdown.
    void serve(const std::string& body) {
        step();
        platform.http.answer(kManifestUrl, body);
        step(1, 0.25);
    }
    void serveEntries(const std::string& entries) {
        serve(R"({"experiences": [)" + entries + "]}");
    }
    void designate(const std::string& name) {
        scene.sendMessage("Subject", "DesignateExperience", name);
    }

    // Five seconds are well past the two-second countdown, so a late selection would show. A
    // single exchange proves there was no retry.
    void expectNothingSelected(NCDownloadStatus status) {
        run(5);
        EXPECT_EQ(masterlist.DownloadStatus(), status);
        EXPECT_EQ(masterlist.CurrentExperience(), nullptr);
        EXPECT_EQ(platform.http.exchanges.size(), 1);
    }

    Masterlist& masterlist = loadComponents(R"({"type": "Masterlist"})").get<Masterlist>();
};

TEST_F(ManifestTest, StartTellsTheHostAndSetsUpTheScreen) {
    step();
    EXPECT_EQ(platform.hostClasses.calls,
              Lines{"static com.brenlow.native_ar.ConfigurableScenicPlayerActivity.scenicReady()"});
    EXPECT_EQ(platform.log.infos, Lines{"Attempted to send Java call"});
    EXPECT_TRUE(platform.screen.keptAwake);
    EXPECT_EQ(platform.screen.orientation, ScreenOrientation::Portrait);
}

TEST_F(ManifestTest, EntriesGetTheirDefaults) {
    serveEntries(R"({"name": "moon"},
        {"name": 12, "filename": "f", "placeholder_filename": "p", "is_AR": " FALSE ",
         "surface_type": "floor", "advice": "Look down", "min_scale": 0.5, "max_scale": "3"},
        {"filename": "g", "is_AR": false})");
    const std::vector<Experience>& all = masterlist.experiences();
    ASSERT_EQ(all.size(), 3);
    // FieldsAre matches the fields in the order the struct declares them, so adding or moving a
    // field breaks both lists here. With just a name given, the file is named after it, the
    // placeholder gets a suffix, and {surface} stays in the advice as plain text.
    EXPECT_THAT(all[0],
                testing::FieldsAre(
                    "moon", kRepository + "android/moon", kRepository + "android/moon_placeholder",
                    "", "To show the 3D, find a {surface} in your space for the camera to scan.",
                    "surface", 0, 0, 0, true));
    // Loose values are accepted: the number 12 becomes a name, " FALSE " is read despite its
    // spaces and capitals, and the text "3" becomes a number.
    EXPECT_THAT(all[1],
                testing::FieldsAre("12", kRepository + "android/f", kRepository + "android/p", "",
                                   "Look down", "floor", 0.5F, 3, 0, false));
    // The default placeholder follows the file name, which here is the only name the entry has.
    EXPECT_EQ(all[2].PlaceholderURL, kRepository + "android/g_placeholder");
    EXPECT_FALSE(all[2].IsAR);
}

TEST_F(ManifestTest, AnEarlyDesignationPicksTheLastMatchAtOnceAndForGood) {
    designate("b");
    serveEntries(kThree);
    EXPECT_EQ(masterlist.CurrentExperience(), &masterlist.experiences().at(2));
    // A choice already made is final: this later name would match the first entry but changes
    // nothing.
    designate("a");
    run(3);
    EXPECT_EQ(masterlist.CurrentExperience(), &masterlist.experiences().at(2));
    EXPECT_EQ(platform.log.warnings, Lines{});
}

TEST_F(ManifestTest, AnUnknownDesignationPicksTheFirstAndSaysWhatThereIs) {
    serveEntries(kThree);
    // Names are matched by case, so "B" does not find "b". The warning mentions "b" once although
    // two entries carry it.
    designate("B");
    step();
    EXPECT_EQ(masterlist.CurrentExperience(), &masterlist.experiences().at(0));
    EXPECT_EQ(platform.log.warnings,
              Lines{R"(No experience matches designation "B"; the manifest names "a" and "b")"});
}

TEST_F(ManifestTest, AnUnknownDesignationAmongManyNamesTheFirstTen) {
    std::string entries = R"({"name": "0"})";
    for (int index = 1; index < 30; ++index) {
        entries += R"(, {"name": ")" + std::to_string(index) + R"("})";
    }
    designate("moon");
    serveEntries(entries);
    // The manifest has 30 names; ten are written out and 30 - 10 = 20 are counted.
    EXPECT_EQ(platform.log.warnings,
              Lines{R"(No experience matches designation "moon"; the manifest names "0", "1", )"
                    R"("2", "3", "4", "5", "6", "7", "8", "9" and 20 more)"});
}

TEST_F(ManifestTest, WithoutAHostTheFirstIsPickedAfterTwoSeconds) {
    platform.hostClasses.classesMissing = true;
    serveEntries(kThree);
    // Together with the frame in serve this makes 8 × 0.25 = 2 s. Quarters add up exactly in
    // floating point, whereas frames of 0.02 s would miss 0 slightly. The choice is made one frame
    // later.
    step(7, 0.25);
    EXPECT_EQ(masterlist.CurrentExperience(), nullptr);
    step();
    EXPECT_EQ(masterlist.CurrentExperience(), &masterlist.experiences().at(0));
    EXPECT_EQ(platform.log.infos, Lines{"Can't find Java method scenicReady()!"});
    EXPECT_EQ(platform.log.warnings, Lines{}) << "the countdown ended on exactly 0";
}

TEST_F(ManifestTest, AnEmptyListTimesOutAndSelectsNothing) {
    serve("{}");
    // An empty list is a valid manifest, so the status is Complete even though there is nothing to
    // choose.
    expectNothingSelected(NCDownloadStatus::Complete);
    EXPECT_EQ(platform.log.warnings,
              Lines{"Timed out waiting for designation...choosing first experience."});
    EXPECT_EQ(takeErrors(), Lines{"No experiences found in experience list."});
}

TEST_F(ManifestTest, AFailedDownloadIsNotRetriedAndSaysWhy) {
    step();
    platform.http.fail(kManifestUrl, "Connection refused");
    expectNothingSelected(NCDownloadStatus::InProgress);
    EXPECT_EQ(platform.log.infos.back(), "Couldn't download masterlist!");
    EXPECT_EQ(platform.log.warnings,
              Lines{"Cannot download the manifest at " + kManifestUrl + ": Connection refused"});
}

TEST_F(ManifestTest, ABodyThatIsNoJsonEndsStartUp) {
    serve("<html>");
    expectNothingSelected(NCDownloadStatus::InProgress);
    EXPECT_EQ(takeErrors(), Lines{"Invalid Masterlist data!"});
}

TEST_F(ManifestTest, ABadTruthValueEndsTheReadingAtItsEntry) {
    serveEntries(R"({"name": "a"}, {"name": "b", "is_AR": 1}, {"name": "c"})");
    // Reading stops at the bad entry: "a" stays in the list, "b" is not added and "c" is not
    // reached. Even so, "a" is not selected.
    expectNothingSelected(NCDownloadStatus::InProgress);
    EXPECT_EQ(masterlist.experiences().size(), 1);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("is_AR")));
}

}  // namespace
}  // namespace lumenstage
