/*
 * Tests playing, fading and limiting sounds, and with them vibration and the mute switch. Sounds
 * go to a fake playback whose clock the scene drives, so volumes and positions can be checked at
 * exact times. Sounding sources draw on a shared count of voices in Holdings; a source takes one
 * when it starts and gives it back when it stops, ends or is deactivated.
 */
#include "lumenstage/components/sound/device_vibrate.h"
#include "lumenstage/components/sound/sound_bank.h"
#include "lumenstage/scene/bundles/holdings.h"
#include "tests/lumenstage/support/scene_test.h"

namespace lumenstage {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class SoundBankTest : public SceneTest {
protected:
    // Both sources sit on one object, so the bank tells them apart by index. The clip lasts 60 s,
    // so no sound ends by itself during these tests.
    SceneObject& subject = loadComponents(R"(
        {"type": "AudioSource", "clip": "long.ogg", "volume": 0.3},
        {"type": "AudioSource", "clip": "long.ogg", "pitch": 2},
        {"type": "SoundBank", "audioSources": [".", {"object": ".", "index": 1}]})",
                                          {}, {{"long.ogg", "60"}});
    SoundBank& bank = subject.get<SoundBank>();
    AudioSource& first = *bank.audioSources[0];
    AudioSource& second = *bank.audioSources[1];
};

TEST_F(SoundBankTest, FadesInTwentyStepsOverTheirTime) {
    // A fade takes its first step at once and ignores the volume set before: fading in gives 1/20
    // = 0.05 and fading out 19/20 = 0.95, although both sources stood at 0.3.
    bank.FadeInSound(0);
    bank.PlaySound(1);
    second.setVolume(0.3F);
    bank.FadeOutSound(AnimationEvent{1, 4});
    EXPECT_FLOAT_EQ(first.volume(), 0.05F);
    EXPECT_FLOAT_EQ(second.volume(), 0.95F);

    // The fade in steps every 0.1 s, so its nineteen remaining steps end at 1.9 s; 1.88 s is just
    // before the last.
    run(1.88);
    EXPECT_NEAR(platform.playback.sounds[0].volume, 0.95, 1e-5);
    run(0.02);
    EXPECT_EQ(first.volume(), 1);
    // This makes 3.98 s. The fade out over 4 s steps every 0.2 s and is silent from 3.8 s, but the
    // sound is stopped one step later, at 4 s.
    run(2.08);
    EXPECT_EQ(second.volume(), 0);
    EXPECT_TRUE(second.isPlaying());
    run(0.02);
    EXPECT_FALSE(second.isPlaying());
    EXPECT_TRUE(first.isPlaying());
}

TEST_F(SoundBankTest, ANewFadeReplacesTheRunningOne) {
    bank.FadeInSound(0);
    run(0.5);
    // A fade of no duration still takes one step a frame: 0.95 at once, then nine frames of 0.05
    // less leave 0.5.
    bank.FadeOutSound(AnimationEvent{0, 0});
    step(9);
    EXPECT_NEAR(first.volume(), 0.5, 1e-5);
    // Longer than the replaced fade in had left, so if that were still running the volume would
    // have risen again.
    run(3);
    EXPECT_EQ(first.volume(), 0);
    EXPECT_FALSE(first.isPlaying());
}

TEST_F(SoundBankTest, ABadIndexChangesNothing) {
    EXPECT_THROW(bank.PlaySound(2), OutOfRangeError);
    EXPECT_THROW(bank.FadeInSound(-1), OutOfRangeError);
    EXPECT_TRUE(platform.playback.sounds.empty());
}

TEST_F(SoundBankTest, SoundHoldsInTheBackgroundAndEndsWithItsObject) {
    bank.PlaySound(1);
    run(1);
    scene.setPaused(true);
    // The playback moves on while the scene is paused, yet the position must not: two seconds of
    // play at pitch 2 make the 4 checked below.
    platform.playback.advance(5);
    scene.setPaused(false);
    run(1);
    EXPECT_NEAR(second.position(), 4, 1e-3);

    subject.setActive(false);
    EXPECT_FALSE(second.isPlaying());
}

class VoicesTest : public SceneTest {
protected:
    /// That many objects, each with a sound of half a second that plays as it is enabled.
    std::vector<AudioSource*> loadSources(int count, bool loop) {
        std::string children;
        for (int index = 0; index < count; ++index) {
            children += (index ? "," : "") + std::string(R"({"name": "Chirp )") +
                        std::to_string(index) + R"(", "components": [{"type": "AudioSource",
                        "clip": "chirp.wav", "playOnEnable": true, "loop": )" +
                        (loop ? "true" : "false") + "}]}";
        }
        load(R"({"name": "Flock", "children": [)" + children + "]}", {}, {{"chirp.wav", "0.5"}});
        return scene.findAll<AudioSource>();
    }

    std::size_t playing() const {
        return std::ranges::count_if(
            platform.playback.sounds,
            [](const FakePlayback::Sound& sound) { return sound.playing; });
    }
    std::size_t voicesHeld() { return scene.shared<Holdings>().held(Holding::SoundPlayers); }
};

TEST_F(VoicesTest, NoMoreSoundsPlayAtOnceThanTheReaderHasVoicesAndTheRestStaySilent) {
    const std::size_t voices = limitOf(Holding::SoundPlayers).most;
    // Looped, because clips of half a second would otherwise end within the second that follows
    // and give their voices back.
    const std::vector<AudioSource*> sources = loadSources(4000, true);
    run(1);
    // Only those that play have a player.
    EXPECT_EQ(platform.playback.sounds.size(), voices);
    EXPECT_EQ(playing(), voices);
    EXPECT_EQ(voicesHeld(), voices);
    // Names count from 0, so "Chirp 32" is the 33rd source and the first without a voice. The
    // thousands refused after it add no warning.
    EXPECT_THAT(platform.log.warnings,
                ElementsAre(AllOf(HasSubstr("AudioSource on \"Chirp 32\""),
                                  HasSubstr("holds 32 sounds playing at once"))));

    // Those that stop give their voices back; the silent ones do not start by themselves.
    for (AudioSource* source : std::span(sources).first(10)) {
        source->object().setActive(false);
    }
    run(1);
    EXPECT_EQ(voicesHeld(), voices - 10);
    // This source was refused at the start; it sounds now because ten voices are free, and it
    // takes one of them.
    sources.back()->Play();
    EXPECT_TRUE(sources.back()->isPlaying());
    EXPECT_EQ(voicesHeld(), voices - 9);
}

TEST_F(VoicesTest, ASoundThatEndsGivesItsVoiceBack) {
    const std::vector<AudioSource*> sources = loadSources(3, false);
    step();
    EXPECT_EQ(voicesHeld(), 3);
    run(0.3);
    // Playing a sound that is already sounding restarts it without taking a second voice. At 0.6 s
    // the third source has ended, while this one lasts until about 0.8 s.
    sources[0]->Play();
    sources[1]->Stop();
    EXPECT_EQ(voicesHeld(), 2);
    run(0.3);
    EXPECT_EQ(voicesHeld(), 1);
    run(0.3);
    EXPECT_EQ(voicesHeld(), 0);
    EXPECT_TRUE(platform.log.warnings.empty());
}

using DeviceSoundTest = SceneTest;

TEST_F(DeviceSoundTest, VibrationStopsHalfASecondEarly) {
    auto& device = loadComponents(R"({"type": "DeviceVibrate"})").get<DeviceVibrate>();
    // Pulses come 0.1 s apart until half a second before the end, with at least one: 2 s leave 1.5
    // s, which is 15 pulses, and -1 still gives 1.
    for (const auto& [seconds, pulses] : {std::pair{-1.0F, 1}, {0.5F, 1}, {1.0F, 5}, {2.0F, 15}}) {
        platform.application.vibrations = 0;
        device.VibrateForSeconds(seconds);
        run(0.28);
        // By 0.28 s there have been pulses at 0, 0.1 and 0.2 s, so a longer vibration stands at 3.
        EXPECT_EQ(platform.application.vibrations, std::min(pulses, 3)) << seconds;
        run(3);
        EXPECT_EQ(platform.application.vibrations, pulses) << seconds;
    }
}

TEST_F(DeviceSoundTest, TheMuteSwitchMessageIsReadInAnyCase) {
    loadComponents(R"({"type": "SceneMuter", "detector": "."},
        {"type": "MuteSwitchDetector", "EditorMuteSwitch": true, "onMuteSwitchChanged": [@,
            {"component": "SceneMuter", "operation": "OnMuteSwitchChanged"}]})");
    for (const char* state : {"True", "fALSE", "maybe"}) {
        scene.sendMessage("Subject", "OnMuteStateChanged", state);
    }
    EXPECT_EQ(takeRecorded(), (Lines{"true", "false"}));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("maybe")));
}

}  // namespace
}  // namespace lumenstage
