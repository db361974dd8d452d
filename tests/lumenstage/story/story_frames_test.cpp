/*
 * Plays a whole example story against a fake platform and checks what a viewer would meet:
 * subtitles in time with narration, places on a globe, toasts when a feed fails, and ten minutes
 * of steady use. The constructor builds the host scene, spawns the bundle and steps until its
 * download is complete, so each test begins with the story loaded. From then on `stepUntil`
 * advances to a condition, and `deliverFeed` answers a request and waits for the parsed result.
 * Feeds are answered by hand, so a test must make sure that a request is pending before it
 * delivers.
 */
#include <cmath>
#include <thread>

#include <glm/trigonometric.hpp>

#include "lumenstage/components/bundles/asset_bundle_spawner.h"
#include "lumenstage/components/feeds/generic_json_parser.h"
#include "lumenstage/components/maps/earth_map.h"
#include "lumenstage/components/maps/load_map_point_json.h"
#include "lumenstage/components/text/text_transition_v2.h"
#include "lumenstage/components/toast/scenic_toast.h"
#include "lumenstage/scene/animation/animator.h"
#include "lumenstage/scene/bundles/holdings.h"
#include "lumenstage/scene/canvas/graphics.h"
#include "lumenstage/scene/drawing/camera.h"
#include "lumenstage/scene/media/audio_source.h"
#include "tests/lumenstage/support/example_story.h"
#include "tests/lumenstage/support/scene_test.h"

namespace lumenstage {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr char kStoryUrl[] = "https://cdn.example/terns";
constexpr char kTracker[] = "https://cdn.example/feeds/terns.json";
constexpr char kPlaces[] = "https://cdn.example/feeds/tern-places.json";

/// The example story played frame by frame, with clips of known lengths and feeds that the test
/// answers.
class StoryFramesTest : public SceneTest {
protected:
    /// What adding up frames in 32 bits may have lost of a clip's position.
    static constexpr float kDrift = 1e-3F;

    StoryFramesTest() {
        load(R"({"name": "Toast", "components": [{"type": "Text"}, {"type": "ScenicToast"},
            {"type": "Animator", "controller": {"parameters": {"Displaying": "bool"},
                "states": [{"name": "Idle"}]}}]})");
        scene.createObject("Viewer").findOrAdd<Camera>();
        auto& spawner = scene.createObject("Spawner").findOrAdd<AssetBundleSpawner>();
        spawner.SpawnBundle(kStoryUrl);
        // The request is made by `SpawnBundle`, so the answer comes after it. The strings are the
        // clips' lengths in seconds, which the timing assertions below depend on.
        platform.http.answer(kStoryUrl,
                             packExampleStory({{"opening.ogg", "4.5"}, {"flight.ogg", "9"}}));
        stepUntil("the story",
                  [&] { return spawner.downloadStatus() == NCDownloadStatus::Complete; });
    }

    // The condition is tested before each step, so one that already holds costs no frame. A failed
    // `ASSERT_LT` returns from this helper only; the caller carries on.
    void stepUntil(const std::string& what, const std::function<bool()>& condition) {
        for (int frame = 0; !condition(); ++frame) {
            ASSERT_LT(frame, 2000) << "waiting for " << what;
            step();
        }
    }

    // `json` must parse to something different from what the parser holds now, since a change is
    // the only sign of arrival that ends the loop.
    void deliverFeed(const std::string& name, const std::string& url, const std::string& json) {
        // This is a reference to the parser's live document, and the next line takes a copy to
        // compare it with.
        const auto& document = component<GenericJSONParser>(name).FormattedData();
        const auto previous = document;
        platform.http.answer(url, json);
        while (document == previous) {
            // Frames of zero length let the parser pick up its result without moving game time, so
            // a slow parse doesn't shift the timings a test checks. Yielding gives other threads a
            // chance to do the work.
            step(1, 0);
            std::this_thread::yield();
        }
    }

    /// The text that the subtitle display was last asked to show.
    const std::string& subtitleAskedFor() {
        return component<TextTransitionV2>("Subtitle").newText;
    }
    AudioSource& narrator() { return component<AudioSource>("Narrator"); }
    Animator& plot() { return component<Animator>("Terns"); }

    /// Steps until the display is asked for `line`, and gives the clip's position at that frame.
    float positionWhenAskedFor(const std::string& line) {
        stepUntil(line, [&] { return subtitleAskedFor() == line; });
        return narrator().position();
    }
};

TEST_F(StoryFramesTest, EachLineComesOneFrameAfterTheClipReachesItsStart) {
    // The clip starts during a frame, and the display sees it at the next.
    EXPECT_LE(positionWhenAskedFor("This is the Arctic tern."), kFrame + kDrift);
    EXPECT_EQ(plot().stateName(), "Opening");

    const float second = positionWhenAskedFor("It makes the longest migration of any animal.");
    // The clip passes 2.3 somewhere within a frame, and the display is asked one frame later. At
    // 0.02 s a frame, for example, the position would then lie between 2.32 and 2.34.
    EXPECT_GE(second, 2.3F + kFrame - kDrift);
    EXPECT_LE(second, 2.3F + 2 * kFrame + kDrift);
    // `newText` changes at once, but the visible text arrives through a transition, which is given
    // a second to finish.
    run(1);
    EXPECT_EQ(component<Text>("Subtitle").text, "It makes the longest migration of any animal.");

    // The clip is 4.5 seconds long; when it ends the display is cleared and the chapter is over.
    stepUntil("the end of the opening", [&] { return !narrator().isPlaying(); });
    EXPECT_EQ(subtitleAskedFor(), "");
    stepUntil("the tap", [&] { return plot().stateName() == "Waiting for a tap"; });

    // The tap starts the second clip, whose position counts from zero again, so the starts below
    // are measured within the flight.
    plot().setTrigger("Tapped");
    EXPECT_LE(positionWhenAskedFor("Each autumn it leaves Greenland,"), kFrame + kDrift);
    // The first entry spells out `std::pair` so that the list's element type can be deduced; the
    // second is converted to it.
    for (const auto& [line, start] :
         {std::pair{"follows the winds down the Atlantic,", 2.5F},
          {"and reaches Antarctica in time for a second summer.", 5.4F}}) {
        const float position = positionWhenAskedFor(line);
        EXPECT_GE(position, start + kFrame - kDrift) << line;
        EXPECT_LE(position, start + 2 * kFrame + kDrift) << line;
    }
}

TEST_F(StoryFramesTest, TheGlobeMarksEachPlaceOnItsSurface) {
    struct Place {
        const char* title;
        float latitude;
        float longitude;
    };
    const Place places[] = {{"Sand Island, Greenland", 74.3F, -20.3F},
                            {"Benguela Current, Namibia", -23, 9},
                            {"Weddell Sea, Antarctica", -68, -30}};
    deliverFeed("Places", kPlaces, R"([
        {"name": "Sand Island", "country": "Greenland", "lat": 74.3, "lng": -20.3},
        {"name": "Benguela Current", "country": "Namibia", "lat": -23, "lng": 9},
        {"name": "Weddell Sea", "country": "Antarctica", "lat": -68, "lng": -30}])");
    // Gives the story time to turn the parsed feed into markers, which are named "name, country"
    // as in the titles above.
    run(3);

    const Transform& globe = object("Globe").transform();
    // The globe's mesh is a sphere one unit across.
    const float radius = 0.5F * globe.worldScale().x;
    for (const Place& place : places) {
        const Transform& marker = object(place.title).transform();
        EXPECT_EQ(object(place.title).parent(), &object("Globe")) << place.title;
        const Vec3 fromCentre = marker.position() - globe.position();
        // The earth is flattened by a third of a percent, which shortens the radius toward the
        // poles.
        EXPECT_NEAR(glm::length(fromCentre), radius, radius * 0.004F) << place.title;

        // North is the globe's y, and longitude 180° and 90° west lie along its x and z.
        const Vec3 local = marker.localPosition();
        const float latitude = glm::degrees(std::asin(local.y / glm::length(local)));
        // Namibia, at 9° east, lies along (-cos 9°, -sin 9°) in x and z; negating both gives
        // atan2(sin 9°, cos 9°), which is 9°.
        const float longitude = glm::degrees(std::atan2(-local.z, -local.x));
        // On a flattened globe the angle seen from the centre differs from the latitude on a map
        // by up to about 0.19°, hence the wider tolerance. Longitude isn't affected by the
        // flattening.
        EXPECT_NEAR(latitude, place.latitude, 0.2F) << place.title;
        EXPECT_NEAR(longitude, place.longitude, 0.01F) << place.title;
    }
}

TEST_F(StoryFramesTest, AFeedThatIsDownIsToastedWhileTheStoryGoesOn) {
    const Text& headline = component<Text>("Headline");
    platform.http.fail(kTracker, "HTTP 503 Service Unavailable");
    run(1.5);
    EXPECT_EQ(component<Text>("Toast").text,
              "There was an issue retrieving realtime data. Trying again...");
    EXPECT_EQ(headline.text, "No live data");

    // By now the first failure has led to another request, which is the one failed next. The
    // second failure changes the toast from trying again to giving up.
    run(9);
    platform.http.fail(kTracker, "HTTP 503 Service Unavailable");
    run(6);
    EXPECT_EQ(component<Text>("Toast").text,
              "We couldn't retrieve realtime data. Check your connection or try again later.");
    EXPECT_EQ(headline.text, "No live data");
    EXPECT_EQ(plot().stateName(), "Waiting for a tap");

    // The feed is asked for again every 20 seconds, and the texts follow it within a second.
    stepUntil("the next download", [&] {
        return platform.http.exchanges.back()->url == kTracker &&
               !platform.http.exchanges.back()->done;
    });
    deliverFeed("Tracker", kTracker, R"({"headline": "9 tagged terns on the way",
        "stops": [{"news": "1 here"}, {"news": "2 here"}]})");
    run(1.02);
    EXPECT_EQ(headline.text, "9 tagged terns on the way");
    // The second stop feeds this text. The feed has no entry for the Weddell Sea, so that one
    // keeps its fallback.
    EXPECT_EQ(component<Text>("North Atlantic news").text, "2 here");
    EXPECT_EQ(component<Text>("Weddell Sea news").text, "No live data");
}

// Beside the story: a video panel, a toast every half a minute, and a feed of 200 places that the
// globe marks afresh each minute.
TEST_F(StoryFramesTest, AStoryWithAVideoToastsAndAMapRefreshedEachMinuteIsToldInFull) {
    load(R"({"name": "Panel", "components": [{"type": "MeshRenderer", "mesh": "quad"},
        {"type": "VideoPlayer", "loop": true},
        {"type": "StartVideo", "playOnEnable": true, "filenameInShipAssets": "panel.webm"}]})");
    auto& notices = load(R"({"name": "Notices", "components": [{"type": "ToastMedium",
        "toastDuration": 3}]})")
                        .get<ToastMedium>();
    // The minute goes into each country, which makes every feed differ from the last, as
    // `deliverFeed` requires, and lets the log be counted by minute.
    const auto placesOf = [](int minute) {
        std::string feed = "[";
        for (int index = 0; index < 200; ++index) {
            feed += (index ? "," : "") + std::string(R"({"name": "Stop )") + std::to_string(index) +
                    R"(", "country": "Minute )" + std::to_string(minute) + R"(", "lat": )" +
                    std::to_string(index % 160 - 80) + R"(, "lng": )" +
                    std::to_string(index - 100) + "}";
        }
        return feed + "]";
    };
    deliverFeed("Places", kPlaces, placesOf(0));

    // The opening, the tap and the flight, each line of which the display logs.
    const Lines lines = {"This is the Arctic tern.",
                         "It makes the longest migration of any animal.",
                         "Each autumn it leaves Greenland,", "follows the winds down the Atlantic,",
                         "and reaches Antarctica in time for a second summer."};
    stepUntil("the tap", [&] { return plot().stateName() == "Waiting for a tap"; });
    plot().setTrigger("Tapped");
    stepUntil("the last line", [&] { return subtitleAskedFor() == lines.back(); });

    auto& globe = component<EarthMap>("Globe");
    for (int minute = 1; minute <= 10; ++minute) {
        // Two toasts, each followed by 300 frames of 0.1 s, make up one minute.
        for (int toast = 0; toast < 2; ++toast) {
            notices.SummonToast("Notice " + std::to_string(minute) + "." + std::to_string(toast));
            step(300, 0.1);
        }
        // The order matters: the old points go first, or the count below would be 400, and
        // `UpdateData` makes the request that `deliverFeed` then answers. The points are loaded
        // only once the new document is in.
        globe.ClearRegularPoints();
        component<GenericJSONParser>("Places").UpdateData();
        deliverFeed("Places", kPlaces, placesOf(minute));
        component<LoadMapPointJSON>("Places").LoadMapPointsJSON();
        step();
        ASSERT_EQ(globe.pointList().size(), 200) << minute;
    }
    run(10);

    EXPECT_TRUE(narrator().isPlaying() || subtitleAskedFor().empty());
    EXPECT_TRUE(platform.playback.films.at(0).playing);
    // The last toast's duration is long over, but its text stays in place until another replaces
    // it.
    EXPECT_EQ(component<Text>("Toast").text, "Notice 10.1");
    // The braces build a list holding copies of the three logs, and binding it to a reference
    // keeps it alive for the loops.
    const auto& logs = {platform.log.infos, platform.log.warnings, platform.log.errors};
    for (const Lines& logged : logs) {
        for (const std::string& line : logged) {
            EXPECT_THAT(
                line, Not(AnyOf(HasSubstr("at once, the most that it may"), HasSubstr("more time"),
                                HasSubstr("[cut:"), HasSubstr("Held back"))));
        }
    }
    for (const std::string& line : lines) {
        EXPECT_THAT(platform.log.infos, Contains("TextTransitionV2: Transition to: " + line));
    }
    for (int minute = 0; minute <= 10; ++minute) {
        // The comma before "Minute" and the space after the number keep minute 1 from also
        // counting the lines of minute 10. Eleven feeds were loaded, counting minute 0, with 200
        // points each.
        EXPECT_EQ(std::ranges::count_if(platform.log.infos,
                                        [&](const std::string& line) {
                                            return line.starts_with("Added Sphere point") &&
                                                   line.find(", Minute " + std::to_string(minute) +
                                                             " ") != std::string::npos;
                                        }),
                  200)
            << minute;
    }
    // Only the last feed's markers may still be counted. Had clearing the points not released
    // them, the count would have grown with each of the eleven feeds.
    EXPECT_EQ(scene.shared<Holdings>().held(Holding::Markers), 200 * globe.pointList()[0].parts);
}

}  // namespace
}  // namespace lumenstage
