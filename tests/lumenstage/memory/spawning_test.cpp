/*
 * Spawns bundles over and over and checks that memory levels off, both when a bundle holds
 * spawners of itself and when one spawner shows many bundles in turn. Requests go to the test's
 * platform, where the test answers them by hand and then steps the scene so that the answers take
 * effect. Filler files give each bundle a known weight, so that a single bundle too many breaks
 * the bound.
 */
#include "lumenstage/components/bundles/asset_bundle_spawner.h"
#include "tests/lumenstage/memory/counted_memory.h"
#include "tests/lumenstage/support/scene_test.h"
#include "tests/lumenstage/support/zip_file.h"

namespace lumenstage {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr char kEcho[] = "https://cdn.example/echo";

/// Spawners that each spawn the bundle at kEcho as they wake.
std::string spawners(int count) {
    // `index` pairs each action with the spawner written just before it, counting from 0 on the
    // same object. The last comma is taken off at the end, so `count` must be at least 1.
    std::string components;
    for (int index = 0; index < count; ++index) {
        components += R"({"type": "AssetBundleSpawner"}, {"type": "AwakeAction", "awakeEvent": [
            {"component": "AssetBundleSpawner", "index": )" +
                      std::to_string(index) + R"(, "operation": "SpawnBundle", "target": ".",
             "argument": ")" +
                      kEcho + R"("}]},)";
    }
    components.pop_back();
    return components;
}

class SelfSpawningTest : public SceneTest {
protected:
    /// Answers every request with the bundle, as a server of the same bundle would, for a while.
    void serve(const std::string& bundle, int rounds) {
        // The cap of 500 exchanges ends the rounds early if the bundles should keep multiplying.
        for (int round = 0; round < rounds && platform.http.exchanges.size() < 500; ++round) {
            for (const auto& exchange : platform.http.exchanges) {
                if (!exchange->done && !exchange->released) {
                    platform.http.answer(kEcho, bundle);
                }
            }
            step(10, 0.05);
        }
    }
};

TEST_F(SelfSpawningTest, ABundleThatSpawnsItselfStopsGrowingWithALine) {
    struct Case {
        int spawnersEach;
        std::string line;
    };
    // One spawner in each bundle makes a chain, which meets the limit on depth. Three make a tree
    // of 3, then 9, then 27: the first two levels hold 12 bundles, so the limit of 16 is met
    // within the third.
    const Case cases[] = {
        {1, "bundles are nested more than 4 deep"},
        {3, "16 bundles are loaded already"},
    };
    for (const auto& [spawnersEach, line] : cases) {
        const std::string bundle =
            bundleOf(R"({"name": "Echo", "components": [)" + spawners(spawnersEach) + "]}",
                     {{"filler", std::string(256 << 10, 'x')}});
        // These first spawners are in no bundle, which is why one is added to kMostBundles in the
        // bound on requests.
        SceneObject& start = loadComponents(spawners(spawnersEach));
        // The first rounds bring the bundles up to the limit, and the second rounds must then add
        // less than one bundle's filler.
        serve(bundle, 20);
        const std::ptrdiff_t before = bytesInUse();
        serve(bundle, 20);
        EXPECT_LT(bytesInUse() - before, 256 << 10) << spawnersEach;
        // A request for each spawner of each bundle that was let in, at most.
        EXPECT_LE(platform.http.exchanges.size(), spawnersEach * (LoadedBundles::kMostBundles + 1))
            << spawnersEach;
        EXPECT_LE(scene.shared<LoadedBundles>().size(), LoadedBundles::kMostBundles);
        EXPECT_THAT(takeErrors(), Contains(HasSubstr(line))) << spawnersEach;

        scene.shared<LoadedBundles>().unloadAll();
        start.destroy();
        step();
        // The next case counts its requests from zero, against both its bound and the cap in
        // serve().
        platform.http.exchanges.clear();
    }
}

TEST_F(SelfSpawningTest, AGalleryShownOnePieceAtATimeHoldsOnePieceAtATime) {
    constexpr int kPieces = 40;
    constexpr std::ptrdiff_t kPieceBytes = 1 << 20;
    auto& spawner = loadComponents(R"({"type": "AssetBundleSpawner"})").get<AssetBundleSpawner>();
    std::ptrdiff_t atFirst = 0;
    for (int piece = 0; piece < kPieces; ++piece) {
        const std::string url = std::string(kEcho) + std::to_string(piece);
        spawner.SpawnBundle(url);
        platform.http.answer(
            url, bundleOf(R"({"name": "Piece"})", {{"filler", std::string(kPieceBytes, 'x')}}));
        step(10, 0.05);
        ASSERT_TRUE(spawner.instantiatedObject()) << "piece " << piece;
        spawner.instantiatedObject()->destroy();
        spawner.ClearDownload();
        platform.http.exchanges.clear();
        step();
        // The baseline is read after the first piece has gone, so what is made once is not
        // counted. Each of the other 39 would add at least 1 MiB if it stayed, and one is enough
        // to fail.
        if (piece == 0) {
            atFirst = bytesInUse();
        }
    }
    EXPECT_LT(bytesInUse() - atFirst, kPieceBytes);
}

}  // namespace
}  // namespace lumenstage
