#pragma once

#include <memory>
#include <string>

#include "lumenstage/scene/assets/material.h"
#include "lumenstage/scene/bundles/holdings.h"
#include "lumenstage/scene/objects/component.h"
#include "lumenstage/scene/platform/playback.h"

namespace lumenstage {

/// Plays a video file on the canvas image or the renderer of its own object. It stops when it is
/// disabled, and holds still while the app is in the background.
///
/// While it plays it holds one of `Holding::VideoPlayers`, which it gives back when the video
/// stops or ends. One that finds none free shows nothing, as a sound does without a voice.
class VideoPlayer : public Component {
public:
    static void describe(ComponentType<VideoPlayer>& type);

    /// Starts from the beginning. Does nothing without a `source`, while it is switched off, or
    /// when the reader plays as many videos as it may.
    void Play();
    /// The last picture stays on show.
    void Stop();
    bool isPlaying() const { return player_ && player_->isPlaying(); }

    /// The path of the file. Bundles cannot set it, or they could read any file of the device.
    std::string source;
    /// Applies from the next Play().
    bool loop = false;

private:
    void lateUpdate() override;
    void onDisable() override { Stop(); }
    void onApplicationPause(bool paused) override;
    void show(const std::shared_ptr<Texture>& frame);

    std::unique_ptr<FilmPlayer> player_;
    /// Of the reader's video players, one while it plays.
    Share share_;
    /// A copy of the renderer's material, so that others who share that do not show the video.
    std::shared_ptr<Material> material_;
};

}  // namespace lumenstage
