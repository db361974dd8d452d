/*
 * Checks video playback and streamed holograms against a fake host. For videos, a test activates
 * an object, places a decoded frame in the host's film and steps so that the frame reaches an
 * Image or a mesh. For holograms, notices are queued on a stream and come out as scene events
 * during a later frame, provided the adapter is able to hear them. Much of the checking concerns
 * switching objects off and on: what resumes, what is dropped and what must not be opened twice.
 */
#include "lumenstage/components/video/hologram_adapter.h"
#include "lumenstage/components/video/start_video.h"
#include "lumenstage/scene/bundles/holdings.h"
#include "lumenstage/scene/canvas/graphics.h"
#include "lumenstage/scene/drawing/renderers.h"
#include "tests/lumenstage/support/scene_test.h"

namespace lumenstage {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class StartVideoTest : public SceneTest {
protected:
    // The object is loaded inactive, so a test can still change its components before they wake;
    // playback begins when the test activates it.
    SceneObject& loadVideo(const std::string& file,
                           const std::string& screen = R"({"type": "Image"})") {
        return load(R"({"name": "Video", "active": false, "components": [
            {"type": "StartVideo", "playOnEnable": true, "filenameInShipAssets": ")" +
                    file + R"("},
            {"type": "VideoPlayer"}, )" +
                    screen + "]}");
    }
};

TEST_F(StartVideoTest, PlaysTheFileNamedWhenItWokeAtEachEnable) {
    SceneObject& video = loadVideo("authored.webm");
    // Set before the object wakes, this name replaces the authored one.
    video.get<StartVideo>().filenameInShipAssets = "films/floor.webm";
    video.setActive(true);
    auto& film = platform.playback.films.at(0);
    film.frame = platform.pictures.decode(FakePictureDecoder::file(4, 3));
    step();
    EXPECT_EQ(required(video.get<Image>().sprite, "frame").size, Vec2(4, 3));

    // The name is fixed by now, so this change has no effect: enabling again resumes the film that
    // was opened at first, and its path stays the same.
    video.get<StartVideo>().filenameInShipAssets = "late.webm";
    video.setActive(false);
    EXPECT_FALSE(film.playing);
    video.setActive(true);
    EXPECT_TRUE(film.playing);
    EXPECT_EQ(film.path, "/packaged/films/floor.webm");
}

TEST_F(StartVideoTest, ShowsOnAMeshWithoutChangingASharedMaterial) {
    SceneObject& video =
        loadVideo("a.webm", R"({"type": "MeshRenderer", "material": {"unlit": true}})");
    // Keeps hold of the material the renderer started with. Afterwards the renderer must use a
    // different one that took over the unlit flag and gained the texture, since other renderers
    // may draw with the original.
    const auto shared = video.get<MeshRenderer>().material;
    video.setActive(true);
    platform.playback.films.at(0).frame = platform.pictures.decode(FakePictureDecoder::file(4, 3));
    step();
    EXPECT_TRUE(video.get<MeshRenderer>().material->texture);
    EXPECT_TRUE(video.get<MeshRenderer>().material->unlit);
    EXPECT_FALSE(shared->texture);
}

TEST_F(StartVideoTest, RefusesAFileOutsideThePackagedFolder) {
    // The last path begins inside the packaged folder but climbs out of it: one step down into
    // films, then two up. Looking at the start of the name alone would not catch it.
    for (const char* file : {"/etc/passwd", "../private.mp4", "films/../../private.mp4"}) {
        loadVideo(file).setActive(true);
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(file)));
    }
    EXPECT_TRUE(platform.playback.films.empty());
}

TEST_F(StartVideoTest, NoMoreVideosPlayAtOnceThanTheReaderAllowsAndTheRestShowNothing) {
    std::string screens;
    for (int index = 0; index < 100; ++index) {
        screens += (index ? "," : "") + std::string(R"({"name": "Screen )") +
                   std::to_string(index) + R"(", "components": [{"type": "Image"},
                   {"type": "VideoPlayer", "loop": true},
                   {"type": "StartVideo", "playOnEnable": true, "filenameInShipAssets": "a.webm"}]})";
    }
    load(R"({"name": "Wall", "children": [)" + screens + "]}");
    step();
    // The limit is read here, but the expected warning spells out its value of 2. Screens 0 and 1
    // take the places, so Screen 2 is the first one refused. Changing the limit means changing
    // those texts too.
    const std::size_t most = limitOf(Holding::VideoPlayers).most;
    EXPECT_EQ(platform.playback.films.size(), most);
    EXPECT_EQ(scene.shared<Holdings>().held(Holding::VideoPlayers), most);
    // One warning stands for all 98 refused screens.
    EXPECT_THAT(platform.log.warnings,
                ElementsAre(AllOf(HasSubstr("VideoPlayer on \"Screen 2\""),
                                  HasSubstr("holds 2 videos playing at once"))));

    // One that ends or is switched off lets another play.
    platform.playback.films[0].playing = false;
    object("Screen 1").setActive(false);
    step();
    // Both places are free again, one through a film that ended and one through an object switched
    // off. The refused screens do not start by themselves; one has to be asked to play.
    EXPECT_EQ(scene.shared<Holdings>().held(Holding::VideoPlayers), most - 2);
    object("Screen 50").get<VideoPlayer>().Play();
    object("Screen 1").setActive(true);
    // Screen 50 needed a new film, while Screen 1 went on with the one it had, so the total grows
    // by one and not by two.
    EXPECT_EQ(platform.playback.films.size(), most + 1);
    EXPECT_TRUE(platform.playback.films[1].playing);
}

class HologramTest : public SceneTest {
protected:
    using Kind = VolumetricNotice::Kind;

    // Reopening adds a stream, so this is the newest one; an earlier stream has to be reached
    // through the list.
    FakeVolumetrics::Stream& stream() { return platform.volumetrics.streams.back(); }
    // The frame stepped here delivers the notice, so its effects can be checked as soon as this
    // returns.
    void notify(VolumetricNotice notice) {
        stream().notices.push_back(notice);
        step();
    }

    SceneObject& subject = loadComponents(R"({"type": "Text"}, {"type": "Image"},
        {"type": "VolumetricPlayer", "url": "https://cdn.example/dancer"},
        {"type": "PLRGHologramAdapter", "openEvent": [@opened], "errorOpeningEvent": [@failed],
         "endOfStreamEvent": [@ended], "errorOpeningReason": ".", "percentageBufferedFillBar": "."})");
    PLRGHologramAdapter& adapter = subject.get<PLRGHologramAdapter>();
};

TEST_F(HologramTest, OpensOnceAndRaisesTheNoticesThatComeWhileItIsEnabled) {
    step();
    EXPECT_TRUE(stream().autoPlay);
    notify({Kind::OpenFailed, VolumetricOpenResult::StreamingNetworkError});
    EXPECT_EQ(subject.get<Text>().text, "StreamingNetworkError");

    // A notice that comes while the adapter is disabled is lost, not kept for later: the record
    // below has a single "ended", from the notice sent after the reopening. Enabling again does
    // not open a second stream either.
    adapter.setEnabled(false);
    notify({Kind::Ended});
    adapter.setEnabled(true);
    step();
    EXPECT_EQ(platform.volumetrics.streams.size(), 1);

    // An explicit Open closes the running stream and starts another, this time without playing by
    // itself.
    adapter.Open();
    EXPECT_FALSE(stream().autoPlay);
    EXPECT_TRUE(platform.volumetrics.streams.front().closed);
    notify({Kind::Opened});
    notify({Kind::Ended});
    EXPECT_EQ(takeRecorded(), (Lines{"failed", "opened", "ended"}));
    EXPECT_THAT(
        platform.log.infos,
        testing::IsSupersetOf(
            {"OnOpenAsyncErrorEvent: URL: https://cdn.example/dancer Reason: StreamingNetworkError",
             "Hologram opened: https://cdn.example/dancer",
             "Hologram ended: https://cdn.example/dancer"}));
}

TEST_F(HologramTest, NoticesThatComeWhileItsObjectIsInactiveRaiseNothing) {
    step();
    subject.setActive(false);
    // Pushed directly, so that both notices wait in the stream together before a frame runs.
    stream().notices.push_back({Kind::Opened});
    stream().notices.push_back({Kind::OpenFailed, VolumetricOpenResult::Cancelled});
    step(2);
    subject.setActive(true);
    step(3);
    EXPECT_EQ(takeRecorded(), Lines{});
    EXPECT_EQ(subject.get<Text>().text, "");

    // Shows that the adapter still listens, so the silence above came from the notices being
    // dropped.
    notify({Kind::Ended});
    EXPECT_EQ(takeRecorded(), Lines{"ended"});
}

TEST_F(HologramTest, FillsItsBarEveryQuarterSecondWhileItIsEnabled) {
    const float& fill = subject.get<Image>().fillAmount;
    step();
    stream().buffered = 0.4F;
    // A different value from the buffered one, so the bar would give away a mix-up of the two.
    stream().downloaded = 0.9F;
    // With frames of 0.02 s this reaches 0.02 + 0.22 = 0.24 s, just short of the quarter second;
    // the next frame passes it.
    run(0.22);
    EXPECT_EQ(fill, 0);
    step();
    EXPECT_EQ(fill, 0.4F);

    adapter.setEnabled(false);
    stream().buffered = 0.7F;
    run(1);
    EXPECT_EQ(fill, 0.4F);
    adapter.setEnabled(true);
    // Enabling fills the bar at once, without a frame in between.
    EXPECT_EQ(fill, 0.7F);
}

TEST_F(HologramTest, TheHostDrawsItWhereTheObjectIs) {
    step();
    subject.transform().setPosition({1, 2, 3});
    step();
    // The fourth column of the matrix holds the translation.
    EXPECT_THAT(Vec3(stream().localToWorld[3]), isNear({1, 2, 3}));
    EXPECT_TRUE(stream().visible);
    subject.setActive(false);
    // Hiding takes effect immediately, with no frame stepped.
    EXPECT_FALSE(stream().visible);
}

}  // namespace
}  // namespace lumenstage
