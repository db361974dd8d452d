/*
 * Plays one clip at a time through a platform player that is made on first use and then kept. A
 * sound needs a voice, held in voice_ from Play until Stop, and lateUpdate returns it when the
 * sound ends by itself. Settings are stored in the component and passed on by configurePlayer, so
 * they can be set before a player exists.
 */
#include "lumenstage/scene/media/audio_source.h"

#include <algorithm>

#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {
namespace {

constexpr float kHighestPitch = 3;

/// What is not a number counts as 0.
float heldWithinZeroTo(float most, float value) {
    return value > 0 ? std::min(value, most) : 0;
}

}  // namespace

void AudioSource::describe(ComponentType<AudioSource>& type) {
    type.property("clip", &AudioSource::clip, &AudioSource::setClip)
        .property("volume", &AudioSource::volume, &AudioSource::setVolume)
        .property("pitch", &AudioSource::pitch, &AudioSource::setPitch)
        .property("loop", &AudioSource::loop, &AudioSource::setLoop)
        .field("playOnEnable", &AudioSource::playOnEnable)
        .operation("Play", &AudioSource::Play)
        .operation("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
    if (!enabled() || !object().activeInHierarchy()) {
        scene().log().warning("The audio source on " + object().name() +
                              " cannot play while it is switched off");
        return;
    }
    voice_.takeFor(Holding::SoundPlayers, *this);
    // A source that already holds a voice plays again with it instead of asking for a second.
    // Without a clip or a free voice, whatever was playing stops.
    if (!clip_ || (voice_.count() == 0 && !voice_.grow(1))) {
        Stop();
        return;
    }
    if (!player_) {
        player_ = platform().playback.createSoundPlayer();
        // Hands over the volume, pitch and loop that were set while there was no player.
        configurePlayer();
    }
    player_->play(clip_->file);
}

void AudioSource::Stop() {
    if (player_) {
        player_->stop();
    }
    voice_.resize(0);
}

void AudioSource::setClip(std::shared_ptr<Sound> clip) {
    // Setting the same clip again leaves it playing; a different one stops the sound and waits for
    // the next Play.
    if (clip != clip_) {
        Stop();
        clip_ = std::move(clip);
    }
}

void AudioSource::setVolume(float volume) {
    volume_ = heldWithinZeroTo(1, volume);
    configurePlayer();
}

void AudioSource::setPitch(float pitch) {
    pitch_ = heldWithinZeroTo(kHighestPitch, pitch);
    configurePlayer();
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    configurePlayer();
}

void AudioSource::onEnable() {
    if (playOnEnable) {
        Play();
    }
}

// A held voice implies a player, since Play makes one right after taking the voice; hence player_
// is not tested here.
void AudioSource::lateUpdate() {
    // A sound that has ended, or turned out to be unreadable, gives its voice back.
    if (voice_.count() > 0 && !player_->isPlaying()) {
        Stop();
    }
}

void AudioSource::onApplicationPause(bool paused) {
    inBackground_ = paused;
    configurePlayer();
}

void AudioSource::configurePlayer() {
    if (player_) {
        player_->setVolume(volume_);
        // The background overrides only what the player is told. pitch_ keeps its value, even if
        // it is set meanwhile, and applies on return.
        player_->setPitch(inBackground_ ? 0 : pitch_);
        player_->setLooping(loop_);
    }
}

}  // namespace lumenstage
