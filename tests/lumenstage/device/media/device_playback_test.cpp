/*
 * Plays generated sounds and packaged videos through the real device playback and watches the
 * players' state change. Playback advances while Qt's event loop runs, so the tests wait through
 * eventually() and do not sleep. A condition gets 60 seconds, and sounds meant to outlast a wait
 * are made long enough for that. Failures to play are read from the shared log.
 */
#include "lumenstage/device/media/device_playback.h"

#include <gmock/gmock.h>

#include <QDataStream>
#include <QIODevice>
#include <QTest>

#include "tests/lumenstage/support/fake_platform.h"

namespace lumenstage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A WAV file of silence: one channel, 8,000 samples of 16 bits a second.
std::shared_ptr<const std::string> silence(double seconds) {
    // Counting whole samples before doubling keeps the byte count even. For 0.2 seconds this gives
    // 1,600 samples and 3,200 bytes.
    const auto length = static_cast<quint32>(seconds * 8000) * 2;
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    // WAV numbers are little-endian, while QDataStream writes big-endian unless told otherwise.
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes, so 36 of the 44 header bytes count along
    // with the samples.
    out << length + 36;
    out.writeRawData("WAVEfmt ", 8);
    out << quint32{16} << quint16{1} << quint16{1} << quint32{8000} << quint32{16000} << quint16{2}
        << quint16{16};
    out.writeRawData("data", 4);
    out << length;
    return std::make_shared<std::string>(file.toStdString() + std::string(length, '\0'));
}

class DevicePlaybackTest : public testing::Test {
protected:
    template <class Condition>
    static bool eventually(Condition condition) {
        return QTest::qWaitFor(condition, 60'000);
    }

    // Declared before the playback that uses it, so that it is destroyed after it.
    FakeLog log;
    DevicePlayback playback{log};
    std::unique_ptr<SoundPlayer> sound = playback.createSoundPlayer();
    std::unique_ptr<FilmPlayer> film = playback.createFilmPlayer();
};

TEST_F(DevicePlaybackTest, ASoundPlaysToItsEndAndANewOneStartsFromItsBeginning) {
    sound->play(silence(120));
    EXPECT_TRUE(sound->isPlaying());
    ASSERT_TRUE(eventually([&] { return sound->position() > 0.5F; }));

    sound->play(silence(0.3));
    EXPECT_TRUE(sound->isPlaying());
    // The first sound had passed 0.5, so a smaller value shows that its position was not carried
    // over.
    EXPECT_LT(sound->position(), 0.5F);
    EXPECT_TRUE(eventually([&] { return !sound->isPlaying(); }));
    EXPECT_THAT(log.errors, ElementsAre());
}

// Each of the three is measured against a sound that plays as recorded, not against the clock.
TEST_F(DevicePlaybackTest, ASoundCanBeHeldHurriedAndLooped) {
    const auto held = playback.createSoundPlayer();
    const auto hurried = playback.createSoundPlayer();
    const auto looped = playback.createSoundPlayer();
    held->setPitch(0);
    hurried->setPitch(3);
    looped->setLooping(true);
    looped->play(silence(0.2));
    for (SoundPlayer* player : {sound.get(), held.get(), hurried.get()}) {
        // At pitch 3 these 200 seconds last about 67, longer than eventually() waits, so no player
        // here can reach its end too early.
        player->play(silence(200));
    }

    EXPECT_TRUE(eventually(
        [&] { return sound->position() > 1 && hurried->position() > 2 * sound->position(); }));
    EXPECT_TRUE(looped->isPlaying());
    EXPECT_TRUE(held->isPlaying());
    // A held sound counts as playing although it does not move.
    EXPECT_EQ(held->position(), 0);

    held->setPitch(1);
    looped->setLooping(false);
    EXPECT_TRUE(eventually([&] { return held->position() > 0 && !looped->isPlaying(); }));
}

TEST_F(DevicePlaybackTest, ThePackagedVideosGivePicturesAndLoop) {
    for (const std::string name : {"scan-floor.webm", "scan-table.webm"}) {
        film->play(":/lumenstage/packaged/" + name);
        std::optional<Bitmap> first;
        // The test of first comes before the call so that a later frame cannot replace the one
        // already taken.
        ASSERT_TRUE(eventually([&] { return first || (first = film->takeFrame()); })) << name;
        EXPECT_EQ(first->width, 480);
        // Four bytes for each pixel: 4 * 480 * 360 = 691,200.
        EXPECT_EQ(first->pixels.size(), 4 * 480 * 360);
        // The corner is navy.
        EXPECT_NEAR(first->pixels[0], 16, 8);
        EXPECT_NEAR(first->pixels[2], 46, 8);
    }
    EXPECT_TRUE(eventually([&] { return !film->isPlaying(); }));

    constexpr int kFramesInFile = 72;
    film->setLooping(true);
    film->play(":/lumenstage/packaged/scan-floor.webm");
    int frames = 0;
    EXPECT_TRUE(
        eventually([&] { return (frames += film->takeFrame().has_value()) > kFramesInFile + 5; }));
    EXPECT_TRUE(film->isPlaying());
}

TEST_F(DevicePlaybackTest, WhatCannotBePlayedIsLoggedOnceAndEnds) {
    sound->play(std::make_shared<std::string>(5000, 'x'));
    ASSERT_TRUE(eventually([&] { return !sound->isPlaying(); }));
    sound->play(std::make_shared<std::string>());
    ASSERT_TRUE(eventually([&] { return !sound->isPlaying(); }));
    for (const char* path : {"/no/such/film.webm", ":/lumenstage/packaged/none.webm"}) {
        film->play(path);
        // Waiting for each attempt to end keeps the log in order, and the exact list below then
        // proves one line for each failure.
        ASSERT_TRUE(eventually([&] { return !film->isPlaying(); }));
    }
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("a sound"), HasSubstr("a sound"),
                                        HasSubstr("film.webm"), HasSubstr("none.webm")));
}

}  // namespace
}  // namespace lumenstage
