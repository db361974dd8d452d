/*
 * Plays sounds and films, each through a Playing that is made anew by play and destroyed by stop.
 * Settings that should outlast a single playing, such as volume and looping, are stored in the
 * player and handed to the next Playing before it starts. A sound arrives as bytes and goes
 * through a temporary file; a film is opened by its path and leaves its pictures in a sink, from
 * which takeFrame fetches them.
 */
#include "lumenstage/device/media/device_playback.h"

#include <utility>

#include <QTemporaryFile>
#include <QVideoFrame>
#include <QVideoSink>

#include "lumenstage/device/media/playing.h"
#include "lumenstage/device/media/video_frames.h"
#include "lumenstage/scene/platform/log.h"

namespace lumenstage {
namespace {

class DeviceSoundPlayer final : public SoundPlayer {
public:
    explicit DeviceSoundPlayer(Log& log) : log_(log) {}

    void play(std::shared_ptr<const std::string> file) override {
        stop();
        // Not every system's player can read from memory.
        file_.emplace();
        // Flushed because the player opens the file by name and would miss bytes still in the
        // buffer. After a failure there is no Playing, so isPlaying gives false and position gives
        // 0.
        if (!file_->open() || file_->write(file->data(), std::ssize(*file)) < 0 ||
            !file_->flush()) {
            log_.error("Cannot play a sound: " + file_->errorString().toStdString());
            return;
        }
        playing_.emplace(log_, "a sound");
        // Before the start, so that the sound does not begin with default settings.
        configure();
        playing_->start(QUrl::fromLocalFile(file_->fileName()));
    }

    void stop() override {
        // The Playing goes first, as resetting the temporary file deletes it from disk.
        playing_.reset();
        file_.reset();
    }

    bool isPlaying() const override { return playing_ && !playing_->isOver(); }
    float position() const override { return playing_ ? playing_->position() : 0; }
    void setVolume(float volume) override { change(volume_, volume); }
    void setPitch(float pitch) override { change(pitch_, pitch); }
    void setLooping(bool looping) override { change(looping_, looping); }

private:
    template <class Setting>
    void change(Setting& setting, Setting value) {
        // The exchange stores the new value and compares the old one. Without a Playing the value
        // simply waits for the next play.
        if (std::exchange(setting, value) != value && playing_) {
            configure();
        }
    }

    void configure() {
        playing_->setVolume(volume_);
        playing_->setSpeed(pitch_);
        playing_->setLooping(looping_);
    }

    Log& log_;
    float volume_ = 1;
    float pitch_ = 1;
    bool looping_ = false;
    // Declared before playing_ and so destroyed after it, which keeps the file on disk while it is
    // being played.
    std::optional<QTemporaryFile> file_;
    std::optional<Playing> playing_;
};

class DeviceFilmPlayer final : public FilmPlayer {
public:
    explicit DeviceFilmPlayer(Log& log) : log_(log) {}

    void play(const std::string& path) override {
        const QString file = QString::fromStdString(path);
        // Replaces, and thereby ends, a film that is still running.
        playing_.emplace(log_, path);
        playing_->setLooping(looping_);
        playing_->showOn(pictures_);
        // A path such as :/films/intro.mp4 names a Qt resource and becomes qrc:/films/intro.mp4;
        // others are files on disk.
        playing_->start(file.startsWith(':') ? QUrl("qrc" + file) : QUrl::fromLocalFile(file));
    }

    void stop() override { playing_.reset(); }
    bool isPlaying() const override { return playing_ && !playing_->isOver(); }
    void setLooping(bool looping) override { looping_ = looping; }

    void setHeld(bool held) override {
        if (playing_) {
            // Speed 0 pauses and 1 goes on from the same place. The hold belongs to this Playing,
            // so the next film starts unheld.
            playing_->setSpeed(held ? 0 : 1);
        }
    }

    std::optional<Bitmap> takeFrame() override {
        const QVideoFrame frame = pictures_.videoFrame();
        // The frame is remembered before it is converted, so each picture is handed out at most
        // once, and one that cannot be read is not tried again.
        if (std::exchange(taken_, frame) == frame || !frame.isValid()) {
            return std::nullopt;
        }
        return bitmapOf(frame);
    }

private:
    Log& log_;
    bool looping_ = false;
    // Must outlive playing_, which draws into it, and therefore stands before it.
    QVideoSink pictures_;
    std::optional<Playing> playing_;
    QVideoFrame taken_;
};

}  // namespace

std::unique_ptr<SoundPlayer> DevicePlayback::createSoundPlayer() {
    return std::make_unique<DeviceSoundPlayer>(log_);
}

std::unique_ptr<FilmPlayer> DevicePlayback::createFilmPlayer() {
    return std::make_unique<DeviceFilmPlayer>(log_);
}

}  // namespace lumenstage
