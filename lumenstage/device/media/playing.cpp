#include "lumenstage/device/media/playing.h"

#include <utility>

#include "lumenstage/scene/platform/log.h"

namespace lumenstage {

Playing::Playing(Log& log, std::string subject) {
    player_.setAudioOutput(&output_);
    QObject::connect(
        &player_, &QMediaPlayer::errorOccurred, &player_,
        [this, &log, subject = std::move(subject)] {
            if (!std::exchange(failed_, true)) {
                log.error("Cannot play " + subject + ": " + player_.errorString().toStdString());
            }
        });
    // A rate that is set before the file has loaded is lost. The call is queued because the player
    // is still in the middle of loading when it says so.
    QObject::connect(
        &player_, &QMediaPlayer::mediaStatusChanged, &player_,
        [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::LoadedMedia && !std::exchange(loaded_, true)) {
                applySpeed();
            }
        },
        Qt::QueuedConnection);
}

void Playing::start(const QUrl& file) {
    player_.setSource(file);
    // At once: news of the loading takes dozens of turns of the event loop to come through, which
    // is seconds while frames are slow.
    applySpeed();
}

void Playing::setLooping(bool looping) {
    player_.setLoops(looping ? QMediaPlayer::Infinite : QMediaPlayer::Once);
}

void Playing::setSpeed(float speed) {
    if (std::exchange(speed_, speed) != speed) {
        applySpeed();
    }
}

void Playing::applySpeed() {
    if (player_.source().isEmpty() || isOver()) {
        return;
    }
    if (speed_ <= 0) {
        player_.pause();
        return;
    }
    player_.play();
    if (loaded_) {
        player_.setPlaybackRate(speed_);
    }
}

}  // namespace lumenstage
