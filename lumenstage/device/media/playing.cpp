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
    if (!loaded_ || isOver()) {
        return;
    }
    if (speed_ > 0) {
        player_.play();
        player_.setPlaybackRate(speed_);
    } else {
        player_.pause();
    }
}

}  // namespace lumenstage
