/*
 * Loads example experiences into one scene again and again, unloads them at different moments, and
 * checks that objects, requests, sounds and memory all return to where they were. A visit spawns
 * the bundle, answers its requests, steps the scene as far as wanted, then clears the download and
 * unloads. The fixture's camera and spawner outlive the visits, and the records kept by the test's
 * platform are emptied after each, as they would otherwise count as growth. Memory is compared
 * with a reading taken after some early rounds.
 */
#include <thread>

#include "lumenstage/components/bundles/asset_bundle_spawner.h"
#include "lumenstage/components/feeds/generic_json_parser.h"
#include "lumenstage/scene/animation/animator.h"
#include "lumenstage/scene/drawing/camera.h"
#include "lumenstage/scene/drawing/renderers.h"
#include "lumenstage/scene/media/audio_source.h"
#include "tests/lumenstage/memory/counted_memory.h"
#include "tests/lumenstage/support/example_story.h"
#include "tests/lumenstage/support/scene_test.h"

namespace lumenstage {
namespace {

constexpr char kStoryUrl[] = "https://cdn.example/terns";

class UnloadingTest : public SceneTest {
protected:
    /// Each leaves the story with other work under way.
    enum class Moment { Downloading, Narrating, Flying };

    // The moments build on one another: Flying goes through all that Narrating does, and
    // Downloading leaves once the bundle is there but before its feeds are answered.
    void visit(Moment leaving) {
        spawner.SpawnBundle(kStoryUrl);
        platform.http.answer(kStoryUrl, story);
        stepUntil([&] { return spawner.downloadStatus() == NCDownloadStatus::Complete; });
        // Weak pointers, so that the test does not itself keep alive what it expects to go.
        const std::weak_ptr sound = component<AudioSource>("Sounds").clip();
        const std::weak_ptr picture = component<MeshRenderer>("Globe").material->texture;
        // They must be alive here, or finding them expired after the unloading would prove
        // nothing.
        ASSERT_FALSE(sound.expired() || picture.expired());

        if (leaving != Moment::Downloading) {
            deliverFeed("Tracker", R"({"headline": "On the way"})");
            deliverFeed("Places", R"([{"name": "Nuuk", "country": "Greenland", "lat": 64}])");
            stepUntil([&] { return component<AudioSource>("Narrator").isPlaying(); });
            ASSERT_TRUE(scene.findObject("Nuuk, Greenland"));
        }
        if (leaving == Moment::Flying) {
            auto& plot = component<Animator>("Terns");
            plot.setTrigger("Tapped");
            stepUntil([&] { return plot.stateName() == "Flight"; });
            step();
        }

        spawner.ClearDownload();
        scene.shared<LoadedBundles>().unloadAll();
        step(2);
        // Compares the pointers in order, so an object left over, lost or replaced is noticed.
        EXPECT_EQ(scene.root().descendants(Search::IncludingInactive), objectsAtFirst);
        EXPECT_TRUE(sound.expired() && picture.expired());
        expectAnIdlePlatformAndForgetItsRecords();
    }

    // The condition is tried before the first step, and the wait fails after 50 frames. A failure
    // returns from this method alone, so callers go on until a test looks at HasFailure().
    void stepUntil(const std::function<bool()>& condition) {
        for (int frame = 0; !condition(); ++frame) {
            ASSERT_LT(frame, 50);
            step(1, Clock::kLongestFrame);
        }
    }

    void deliverFeed(const std::string& name, const std::string& json) {
        const auto& parser = component<GenericJSONParser>(name);
        platform.http.answer("https://cdn.example" + parser.fileURL, json);
        while (!parser.FormattedData()) {
            // Runs a frame in which no scene time passes, then yields, so that waiting for the
            // data does not move the story on.
            step(1, 0);
            std::this_thread::yield();
        }
    }

    void expectAnIdlePlatformAndForgetItsRecords() {
        // The exchange empties the platform's list at once, while the loop goes over the old
        // records, which are freed when it ends.
        for (const auto& exchange : std::exchange(platform.http.exchanges, {})) {
            EXPECT_TRUE(exchange->released) << exchange->url;
        }
        for (const auto& sound : std::exchange(platform.playback.sounds, {})) {
            EXPECT_FALSE(sound.playing);
        }
        platform.log.infos.clear();
        platform.hostClasses.calls.clear();
    }

    const std::string story = packExampleStory();
    // Made by hand, since whatever comes from a bundle goes with the first unloading.
    Camera& camera = scene.createObject("Viewer").findOrAdd<Camera>();
    AssetBundleSpawner& spawner = scene.createObject("Spawner").findOrAdd<AssetBundleSpawner>();
    // Must stay the last member: members are made in the order they are declared, and the list has
    // to include the viewer and the spawner.
    const std::vector<SceneObject*> objectsAtFirst =
        scene.root().descendants(Search::IncludingInactive);
};

TEST_F(UnloadingTest, TwoHundredVisitsToTheStoryLeaveNothingBehind) {
    constexpr int kVisits = 200;
    // By then the scene has made its systems, and their lists have reached their full size.
    constexpr int kSettledAfter = 8;
    // Less than one pointer a visit, so no task, listener or handle can be left in any list.
    constexpr std::ptrdiff_t kToleratedBytes = 1024;

    const std::ptrdiff_t atFirst = bytesInUse();
    std::ptrdiff_t settled = 0;
    for (int number = 1; number <= kVisits; ++number) {
        // Visit 1 leaves while Narrating, 2 while Flying and 3 while Downloading, and so on in
        // turn.
        visit(static_cast<Moment>(number % 3));
        // An assertion that fails inside visit() ends just that visit, so the loop has to be
        // stopped here.
        ASSERT_FALSE(HasFailure()) << "in visit " << number;
        // Leaves 192 visits to measure. One pointer of 8 bytes lost in each would make 1,536
        // bytes, more than is tolerated.
        if (number == kSettledAfter) {
            settled = bytesInUse();
        }
    }
    // A counter that stood still would pass the last check without having measured anything.
    ASSERT_GT(settled, atFirst) << "memory is not being counted";
    EXPECT_LT(bytesInUse() - settled, kToleratedBytes);
}

TEST_F(UnloadingTest, VisitsToEachExampleInTurnLeaveNothingBehind) {
    constexpr int kCycles = 40;
    constexpr int kSettledAfter = 4;
    constexpr std::ptrdiff_t kToleratedBytes = 1024;
    std::vector<std::string> examples;
    for (const char* name :
         {"lighthouse_placeholder", "lighthouse", "saturn", "terns_placeholder", "terns"}) {
        examples.push_back(packExampleExperience(name, 8));
    }

    std::ptrdiff_t settled = 0;
    for (int cycle = 1; cycle <= kCycles; ++cycle) {
        for (const std::string& example : examples) {
            spawner.SpawnBundle(kStoryUrl);
            platform.http.answer(kStoryUrl, example);
            stepUntil([&] { return spawner.downloadStatus() == NCDownloadStatus::Complete; });
            run(1);
            spawner.ClearDownload();
            scene.shared<LoadedBundles>().unloadAll();
            step(2);
            ASSERT_EQ(scene.root().descendants(Search::IncludingInactive), objectsAtFirst);
            expectAnIdlePlatformAndForgetItsRecords();
            ASSERT_FALSE(HasFailure()) << "in cycle " << cycle;
        }
        // From here 36 cycles of five examples follow, 180 loads. A pointer of 8 bytes lost in
        // each would make 1,440 bytes, and an example that loses 29 bytes a cycle is noticed as
        // well, at 1,044.
        if (cycle == kSettledAfter) {
            settled = bytesInUse();
        }
    }
    EXPECT_LT(bytesInUse() - settled, kToleratedBytes);
}

}  // namespace
}  // namespace lumenstage
