#pragma once

#include <memory>

#include "lumenstage/scene/assets/files.h"
#include "lumenstage/scene/bundles/holdings.h"
#include "lumenstage/scene/objects/component.h"
#include "lumenstage/scene/platform/playback.h"

namespace lumenstage {

/// Plays a sound of the bundle, equally loud from wherever it is heard. It stops when it is
/// disabled, and holds still while the app is in the background.
///
/// While it plays it holds a voice of `Holding::SoundPlayers`, which it gives back when the sound
/// stops or ends. A sound that finds no voice free stays silent, and does not wait for one: one
/// that began late would be out of step with the moment that it was played for.
class AudioSource : public Component {
public:
    static void describe(ComponentType<AudioSource>& type);

    /// Starts `clip` from its beginning. Without a clip, or without a voice, it only stops what
    /// was playing.
    void Play();
    void Stop();
    bool isPlaying() const { return player_ && player_->isPlaying(); }
    /// Seconds into the clip; 0 when it is not playing.
    float position() const { return isPlaying() ? player_->position() : 0; }

    const std::shared_ptr<Sound>& clip() const { return clip_; }
    /// Another clip stops the one that is playing.
    void setClip(std::shared_ptr<Sound> clip);
    float volume() const { return volume_; }
    /// Held within 0 to 1.
    void setVolume(float volume);
    float pitch() const { return pitch_; }
    /// The speed, held within 0 to 3.
    void setPitch(float pitch);
    bool loop() const { return loop_; }
    void setLoop(bool loop);

    bool playOnEnable = false;

private:
    void onEnable() override;
    void lateUpdate() override;
    void onDisable() override { Stop(); }
    void onApplicationPause(bool paused) override;
    void configurePlayer();

    std::shared_ptr<Sound> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool inBackground_ = false;
    /// Made when it is first needed.
    std::unique_ptr<SoundPlayer> player_;
    /// Of the reader's voices, one while it plays.
    Share voice_;
};

}  // namespace lumenstage
