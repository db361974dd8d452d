/*
 * Simulates streams by counting timer ticks. open() stores an entry, and tick() turns its count
 * into notices: opened or failed at the first tick, then download progress, then the end. place()
 * and the close calls change what figures() returns and emit figuresChanged.
 */
#include "examples/stage-host/room/stream_player.h"

#include <algorithm>

#include <lumenstage.h>

namespace stage_host {
namespace {

constexpr int kInvalidUrl = 5;
constexpr int kMillisecondsPerTick = 250;
// A float, like the next one, so that the divisions in tick() keep their fractions.
constexpr float kTicksToBuffer = 4;
constexpr float kTicksToDownload = 16;
constexpr int kTicksToEnd = 24;

}  // namespace

StreamPlayer::StreamPlayer() {
    connect(&timer_, &QTimer::timeout, this, &StreamPlayer::tick);
    timer_.start(kMillisecondsPerTick);
}

void StreamPlayer::open(quint64 id, const QUrl& url, bool autoPlay) {
    // Replaces an entry with the same id, so its ticks start at 0 again. The stream stays out of
    // figures() until place() makes it visible.
    streams_[id] = {.valid = url.scheme() == "https" || url.scheme() == "http", .plays = autoPlay};
}

void StreamPlayer::place(quint64 id, const QMatrix4x4& toWorld, bool visible) {
    streams_[id].toWorld = toWorld;
    streams_[id].visible = visible;
    emit figuresChanged();
}

void StreamPlayer::close(quint64 id) {
    streams_.erase(id);
    emit figuresChanged();
}

void StreamPlayer::closeAll() {
    streams_.clear();
    emit figuresChanged();
}

QVariantList StreamPlayer::figures() const {
    QVariantList figures;
    for (const auto& [id, stream] : streams_) {
        if (stream.valid && stream.visible) {
            // Column 3 holds the translation; the length of column 1, the y axis, serves as the
            // scale.
            figures.append(QVariantMap{{"position", stream.toWorld.column(3).toVector3D()},
                                       {"scale", stream.toWorld.column(1).length()}});
        }
    }
    return figures;
}

void StreamPlayer::tick() {
    for (auto& [id, stream] : streams_) {
        const int ticks = ++stream.ticks;
        if (ticks == 1) {
            emit noticed(id,
                         stream.valid ? LUMENSTAGE_STREAM_OPENED : LUMENSTAGE_STREAM_OPEN_FAILED,
                         stream.valid ? 0 : kInvalidUrl);
        } else if (stream.valid && ticks <= kTicksToDownload) {
            // Tick 2 reports 2/16 = 0.125 downloaded and 2/4 = 0.5 buffered; from tick 4 on, the
            // buffer stays at 1.
            emit progressed(id, ticks / kTicksToDownload, std::min(1.0F, ticks / kTicksToBuffer));
        } else if (stream.valid && stream.plays && ticks == kTicksToEnd) {
            // Testing for equality makes this a single notice, about 24 x 250 ms = 6 s after
            // open().
            emit noticed(id, LUMENSTAGE_STREAM_ENDED, 0);
        }
    }
}

}  // namespace stage_host
