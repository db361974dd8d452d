#pragma once

#include <memory>
#include <optional>
#include <string>

#include "lumenstage/scene/platform/picture_decoder.h"

namespace lumenstage {

/// Plays one sound at a time, and falls silent when it is destroyed.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    /// Plays the bytes of a sound file from their beginning.
    virtual void play(std::shared_ptr<const std::string> file) = 0;
    virtual void stop() = 0;
    /// True from `play` until the sound ends, is stopped or turns out to be unreadable.
    virtual bool isPlaying() const = 0;
    /// Seconds into the sound.
    virtual float position() const = 0;

    /// From 0 to 1.
    virtual void setVolume(float volume) = 0;
    /// 1 is the recorded speed; 0 holds the sound where it is.
    virtual void setPitch(float pitch) = 0;
    virtual void setLooping(bool looping) = 0;
};

/// Plays one video file at a time. It logs a file that it cannot play.
class FilmPlayer {
public:
    virtual ~FilmPlayer() = default;

    virtual void play(const std::string& path) = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
    virtual void setLooping(bool looping) = 0;
    /// Holds the film where it is, or lets it go on.
    virtual void setHeld(bool held) = 0;

    /// The newest picture, unless it has been taken already.
    virtual std::optional<Bitmap> takeFrame() = 0;
};

class Playback {
public:
    virtual ~Playback() = default;

    virtual std::unique_ptr<SoundPlayer> createSoundPlayer() = 0;
    virtual std::unique_ptr<FilmPlayer> createFilmPlayer() = 0;
};

}  // namespace lumenstage
