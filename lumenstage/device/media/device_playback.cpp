#include "lumenstage/device/media/device_playback.h"

#include <QAudioOutput>
#include <QBuffer>
#include <QImage>
#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>

#include "lumenstage/scene/platform/log.h"

namespace lumenstage {
namespace {

/// What both kinds of player do alike.
template <typename Interface>
class Player : public Interface {
public:
    explicit Player(Log& log) {
        player_.setAudioOutput(&output_);
        QObject::connect(&player_, &QMediaPlayer::errorOccurred, [this, &log] {
            playing_ = false;
            log.error("Cannot play: " + player_.errorString().toStdString());
        });
        QObject::connect(&player_, &QMediaPlayer::playbackStateChanged, [this](auto state) {
            playing_ = playing_ && state != QMediaPlayer::StoppedState;
        });
    }

    void stop() override {
        playing_ = false;
        player_.stop();
    }
    bool isPlaying() const override { return playing_; }
    void setLooping(bool looping) override {
        player_.setLoops(looping ? QMediaPlayer::Infinite : QMediaPlayer::Once);
    }

protected:
    void begin() {
        playing_ = player_.error() == QMediaPlayer::NoError;
        player_.play();
    }

    bool playing_ = false;
    QBuffer file_;
    QAudioOutput output_;
    QMediaPlayer player_;
};

class DeviceSoundPlayer final : public Player<SoundPlayer> {
public:
    using Player::Player;

    void play(std::shared_ptr<const std::string> file) override {
        player_.setSource({});
        file_.close();
        file_.setData(file->data(), file->size());
        file_.open(QIODevice::ReadOnly);
        player_.setSourceDevice(&file_);
        begin();
    }

    float position() const override { return player_.position() / 1000.0F; }
    void setVolume(float volume) override { output_.setVolume(volume); }

    void setPitch(float pitch) override {
        if (pitch > 0) {
            player_.setPlaybackRate(pitch);
        }
        if (playing_) {
            pitch > 0 ? player_.play() : player_.pause();
        }
    }
};

class DeviceFilmPlayer final : public Player<FilmPlayer> {
public:
    explicit DeviceFilmPlayer(Log& log) : Player(log) { player_.setVideoSink(sink_); }

    void setHeld(bool held) override {
        if (playing_) {
            held ? player_.pause() : player_.play();
        }
    }

    std::optional<Bitmap> takeFrame() override {
        const QVideoFrame frame = sink_->videoFrame();
        if (!frame.isValid() || std::exchange(taken_, frame) == frame) {
            return std::nullopt;
        }
        const QImage image = frame.toImage().convertToFormat(QImage::Format_RGBA8888);
        if (image.isNull()) {
            return std::nullopt;
        }
        return Bitmap{
            image.width(), image.height(), {image.bits(), image.bits() + image.sizeInBytes()}};
    }

    void play(const std::string& path) override {
        const QString file = QString::fromStdString(path);
        player_.setSource(file.startsWith(':') ? QUrl("qrc" + file) : QUrl::fromLocalFile(file));
        begin();
    }

private:
    QVideoSink* sink_ = new QVideoSink(&player_);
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
