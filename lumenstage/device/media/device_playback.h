#pragma once

#include "lumenstage/scene/platform/playback.h"

namespace lumenstage {

class Log;

/// Sound and video through Qt Multimedia.
class DevicePlayback final : public Playback {
public:
    explicit DevicePlayback(Log& log) : log_(log) {}

    std::unique_ptr<SoundPlayer> createSoundPlayer() override;
    std::unique_ptr<FilmPlayer> createFilmPlayer() override;

private:
    Log& log_;
};

}  // namespace lumenstage
