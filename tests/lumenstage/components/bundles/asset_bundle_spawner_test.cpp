/*
 * Drives a spawner through download, reading and spawning against a fake HTTP service whose
 * answers the tests give by hand. Simulated time must run after an answer before its effect shows.
 * The later tests fill the scene's `LoadedBundles` to its limit and check what frees a place.
 */
#include "lumenstage/components/bundles/asset_bundle_spawner.h"

#include <algorithm>

#include "tests/lumenstage/support/scene_test.h"
#include "tests/lumenstage/support/zip_file.h"

namespace lumenstage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string kUrl = "https://cdn.example/story";
// Position and scale differ from the defaults, so that the test can see them reset under the
// parent.
const std::string kStory = R"({"name": "Story", "position": [1, 2, 3], "scale": [2, 2, 2],
    "components": [{"type": "Probe", "traced": true}]})";

class SpawnerTest : public SceneTest {
protected:
    void arrive(const std::string& body) {
        platform.http.answer(kUrl, body);
        run(1);
    }

    AssetBundleSpawner& spawner = loadComponents(R"({"type": "AssetBundleSpawner", "Parent": ".",
        "spawnDeactivated": true, "OnComplete": [@]})")
                                      .get<AssetBundleSpawner>();
};

TEST_F(SpawnerTest, ReportsBothPhasesButNeverTheEnd) {
    std::vector<float> reports;
    spawner.ProgressUpdate.addListener(spawner, [&](float share) { reports.push_back(share); });
    spawner.DownloadOnly(kUrl);
    platform.http.open(kUrl).progress = 0.5F;
    run(0.2);
    // The download makes up the first half of the progress, so 0.5 of it is reported as 0.25.
    EXPECT_THAT(reports, ElementsAre(0, 0.25F, 0.25F));

    // Eight files of 2 MiB make reading long enough to report shares between 0.5 and 1.
    TestFiles large;
    for (char name = 'a'; name < 'i'; ++name) {
        large[{name}] = std::string(2 << 20, name);
    }
    arrive(bundleOf(kStory, large));
    EXPECT_EQ(reports.at(3), 0.5F);
    EXPECT_GT(reports.back(), 0.5F);
    // The last report stays below 1 although the status is `Complete`, so a listener cannot wait
    // for 1 to learn of the end.
    EXPECT_LT(reports.back(), 1);
    EXPECT_TRUE(std::ranges::is_sorted(reports));
    EXPECT_EQ(spawner.downloadStatus(), NCDownloadStatus::Complete);
    EXPECT_FALSE(spawner.instantiatedObject());
}

TEST_F(SpawnerTest, SpawnsOnceWhenTheDownloadEndsAndAtOnceAfterThat) {
    std::vector<NCDownloadStatus> statuses;
    spawner.OnComplete.addListener(
        spawner, [&](const Handle<SceneObject>&) { statuses.push_back(spawner.downloadStatus()); });
    spawner.SpawnBundle(kUrl);
    // A second wish during the download adds no second copy: just one name is recorded after the
    // answer.
    spawner.SpawnBundle();
    arrive(bundleOf(kStory));
    EXPECT_EQ(takeRecorded(), Lines{"Story"}) << "a hidden copy must not wake";
    const Handle<SceneObject> first = spawner.instantiatedObject();
    EXPECT_EQ(first->parent(), &spawner.object());
    EXPECT_EQ(first->transform().localPosition(), Vec3(0));
    EXPECT_EQ(first->transform().localScale(), Vec3(1));

    spawner.spawnDeactivated = false;
    spawner.SpawnBundle();
    EXPECT_EQ(takeRecorded(), (Lines{"wake Story", "enable Story", "Story"}));
    EXPECT_NE(spawner.instantiatedObject(), first);
    // On the first spawn the listener runs before the status turns to `Complete`; on the later one
    // it is `Complete` already. All three calls share one request.
    EXPECT_THAT(statuses, ElementsAre(NCDownloadStatus::InProgress, NCDownloadStatus::Complete));
    EXPECT_EQ(platform.http.requestedUrls(), Lines{kUrl});

    // Unloading takes the copies along and leaves the spawner without a bundle, so it throws from
    // then on.
    scene.shared<LoadedBundles>().unloadAll();
    step();
    EXPECT_FALSE(first);
    EXPECT_THROW(spawner.SpawnBundle(), MissingObjectError);
}

TEST_F(SpawnerTest, ClearingCancelsTheDownloadAndTheWishToSpawn) {
    spawner.SpawnBundle(kUrl);
    spawner.ClearDownload();
    EXPECT_TRUE(platform.http.exchanges.at(0)->released);
    EXPECT_EQ(spawner.downloadStatus(), NCDownloadStatus::NotStarted);

    // Without an address the earlier one is used again. The bundle arrives but nothing is spawned,
    // as clearing dropped the wish too.
    spawner.DownloadOnly();
    arrive(bundleOf(kStory));
    EXPECT_FALSE(spawner.instantiatedObject());
}

TEST_F(SpawnerTest, FailuresAreLoggedAndNotRetried) {
    spawner.SpawnBundle(kUrl);
    platform.http.fail(kUrl, "HTTP 503");
    // Long enough for a retry to show as a second exchange.
    run(30);
    EXPECT_EQ(takeErrors(), Lines{"AssetBundle Download from: " + kUrl + " - Error: HTTP 503"});
    EXPECT_EQ(platform.http.exchanges.size(), 1);

    // One body is no archive, the other an archive whose template has a number for a name. Both
    // end in the same two lines.
    for (const std::string& broken : {std::string("<html>"), bundleOf(R"({"name": 7})")}) {
        spawner.DownloadOnly();
        arrive(broken);
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(kUrl), "Download Validation"));
    }

    spawner.DownloadOnly();
    arrive(bundleOf(""));
    EXPECT_EQ(takeErrors(), Lines{"AssetBundle Structure"});
    EXPECT_EQ(spawner.downloadStatus(), NCDownloadStatus::InProgress);
    // Covers the whole test: `OnComplete` ran after none of the failures.
    EXPECT_EQ(takeRecorded(), Lines{});
}

/// Spawners enough to fill the reader with bundles, each at an address of its own.
class HeldBundlesTest : public SceneTest {
protected:
    static std::string urlOf(int index) { return kUrl + std::to_string(index); }

    AssetBundleSpawner& spawner(int index) {
        return *spawners.findAll<AssetBundleSpawner>().at(index);
    }

    /// Whether the reader let the bundle in. A refused spawner tries again only once cleared.
    bool spawn(int index) {
        AssetBundleSpawner& spawning = spawner(index);
        spawning.ClearDownload();
        spawning.SpawnBundle(urlOf(index));
        // A refusal for lack of room shows at once, before there is a request to answer.
        if (spawning.hasFailed()) {
            return false;
        }
        platform.http.answer(urlOf(index), bundleOf(kPiece));
        run(1);
        return static_cast<bool>(spawning.instantiatedObject());
    }

    static constexpr char kPiece[] = R"({"name": "Piece"})";

    // One spawner for each place in the reader. Since the test's own bundle takes a place, one
    // spawner is left over to be refused: with one of 16 taken, spawners 0 to 14 fill the rest and
    // 15 finds no room.
    SceneObject& spawners = loadComponents([] {
        std::string list = R"({"type": "AssetBundleSpawner"})";
        for (std::size_t index = 1; index < LoadedBundles::kMostBundles; ++index) {
            list += R"(, {"type": "AssetBundleSpawner"})";
        }
        return list;
    }());
    LoadedBundles& loaded = scene.shared<LoadedBundles>();
};

TEST_F(HeldBundlesTest, AGalleryThatLetsGoOfEachPieceBeforeTheNextShowsThemAll) {
    AssetBundleSpawner& gallery = spawner(0);
    const std::size_t atFirst = loaded.size();
    // Twenty pieces are more than the 16 places, so this fails if any place is not given back.
    for (int piece = 0; piece < 20; ++piece) {
        gallery.SpawnBundle(urlOf(piece));
        platform.http.answer(urlOf(piece), bundleOf(kPiece));
        run(1);
        ASSERT_TRUE(gallery.instantiatedObject()) << "piece " << piece;
        // Both the copy and the spawner hold the bundle, so both must let go, and the step lets it
        // leave before the next piece.
        gallery.instantiatedObject()->destroy();
        gallery.ClearDownload();
        step();
    }
    EXPECT_EQ(loaded.size(), atFirst);
}

TEST_F(HeldBundlesTest, ABundleStaysLoadedWhileItsSpawnerOrACopyOfItHoldsIt) {
    // The test's own bundle is loaded too.
    const int room = static_cast<int>(LoadedBundles::kMostBundles - loaded.size());
    for (int index = 0; index < room; ++index) {
        ASSERT_TRUE(spawn(index)) << index;
    }
    EXPECT_FALSE(spawn(room));
    EXPECT_EQ(takeErrors(), Lines{urlOf(room) + ": 16 bundles are loaded already, the most that "
                                                "may be at once, and this one is not"});

    // Cleared, the first bundle stays for its copy, and goes with it. The line said again waits
    // for a second.
    AssetBundleSpawner& first = spawner(0);
    first.ClearDownload();
    // Still refused: the spawner let go, but its copy keeps the first bundle loaded.
    EXPECT_FALSE(spawn(room));
    run(2);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("16 bundles are loaded already")));
    // With its copy gone nothing holds the first bundle, and after a step its place is free for
    // the spawner refused twice.
    first.instantiatedObject()->destroy();
    step();
    EXPECT_TRUE(spawn(room));
    EXPECT_EQ(loaded.size(), LoadedBundles::kMostBundles);
}

}  // namespace
}  // namespace lumenstage
