#pragma once

#include <string>

#include <QAudioOutput>
#include <QMediaPlayer>

namespace lumenstage {

class Log;

/// One playing of one file, which ends when this is destroyed. Qt's player reports late and in
/// steps, so each playing has its own: nothing left over from the last can pass for news of this.
class Playing {
public:
    /// A failure is logged once, with the `subject`.
    Playing(Log& log, std::string subject);

    /// The sink must outlive this.
    void showOn(QVideoSink& pictures) { player_.setVideoSink(&pictures); }
    void start(const QUrl& file);
    /// True once it has ended or failed.
    bool isOver() const { return failed_ || player_.mediaStatus() == QMediaPlayer::EndOfMedia; }
    /// In seconds.
    float position() const { return static_cast<float>(player_.position()) / 1000; }

    void setVolume(float volume) { output_.setVolume(volume); }
    void setLooping(bool looping);
    /// 0 holds it where it is.
    void setSpeed(float speed);

private:
    void applySpeed();

    bool failed_ = false;
    bool loaded_ = false;
    float speed_ = 1;
    QAudioOutput output_;
    QMediaPlayer player_;
};

}  // namespace lumenstage
