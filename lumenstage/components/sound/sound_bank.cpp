/*
 * Plays, stops and fades the listed audio sources. Both fades go through startFade, which replaces
 * the running task kept for that index with a new one. The tasks move the volume in fixed steps
 * and wait between them, so the fade time sets the length of the waits and not the number of
 * steps.
 */
#include "lumenstage/components/sound/sound_bank.h"

#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {
namespace {

constexpr float kVolumeStep = 0.05F;

Task fadeIn(Handle<AudioSource> source, float seconds) {
    source->setVolume(0);
    source->Play();
    while (source->volume() < 1) {
        source->setVolume(source->volume() + kVolumeStep);
        // Each wait is a twentieth of the fade time: 2 seconds give about 20 steps of 0.1 seconds.
        co_await waitSeconds(seconds * kVolumeStep);
    }
}

Task fadeOut(Handle<AudioSource> source, float seconds) {
    source->setVolume(1);
    while (source->volume() > 0) {
        source->setVolume(source->volume() - kVolumeStep);
        co_await waitSeconds(seconds * kVolumeStep);
    }
    // Stops only after the volume has come down to zero, so the sound is not cut off.
    source->Stop();
}

}  // namespace

void SoundBank::describe(ComponentType<SoundBank>& type) {
    type.field("audioSources", &SoundBank::audioSources)
        .operation("PlaySound", &SoundBank::PlaySound)
        .operation("StopSound", &SoundBank::StopSound)
        .overload<int>("FadeInSound", &SoundBank::FadeInSound)
        .overload<const AnimationEvent&>("FadeInSound", &SoundBank::FadeInSound)
        .overload<int>("FadeOutSound", &SoundBank::FadeOutSound)
        .overload<const AnimationEvent&>("FadeOutSound", &SoundBank::FadeOutSound);
}

void SoundBank::PlaySound(int index) {
    at(audioSources, index)->Play();
}

void SoundBank::StopSound(int index) {
    at(audioSources, index)->Stop();
}

void SoundBank::FadeInSound(int index) {
    // Two values in braces cannot form an int, so this picks the event overload and does not call
    // itself.
    FadeInSound({index, DEFAULT_FADE_TIME});
}

void SoundBank::FadeInSound(const AnimationEvent& event) {
    startFade(event, fadeIn);
}

void SoundBank::FadeOutSound(int index) {
    FadeOutSound({index, DEFAULT_FADE_TIME});
}

void SoundBank::FadeOutSound(const AnimationEvent& event) {
    startFade(event, fadeOut);
}

void SoundBank::startFade(const AnimationEvent& event, Task (*fade)(Handle<AudioSource>, float)) {
    const Handle<AudioSource> source = at(audioSources, event.intParameter);
    TaskHandle& routine = activeRoutines_[event.intParameter];
    // The old fade must end first, or two tasks would move the same volume.
    routine.stop();
    routine = startTask(fade(source, event.floatParameter));
}

}  // namespace lumenstage
