/*
 * Provides sound, film and volumetric players that neither decode nor output anything. Creating a
 * player appends a plain record to a deque and returns a thin object that writes the scene's
 * commands into that record and answers queries from it. The test reads the same record, and edits
 * it to deliver film frames, notices or buffering progress. Only sounds have a clock, moved by
 * `advance`; a film plays until it is stopped, its player is destroyed or the test clears
 * `playing`.
 */
#pragma once

#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/mat4x4.hpp>

#include "lumenstage/scene/platform/playback.h"
#include "lumenstage/scene/platform/volumetric.h"

namespace lumenstage {

/// Players whose time passes only in `advance`. A sound file is its length in seconds as a text.
class FakePlayback final : public Playback {
public:
    struct Sound {
        std::string file;
        bool playing = false;
        float position = 0;
        float volume = 1;
        float pitch = 1;
        bool looping = false;
    };

    struct Film {
        std::string path;
        bool playing = false;
        bool looping = false;
        bool held = false;
        // The test puts a picture here for the player to hand over.
        std::optional<Bitmap> frame;
    };

    std::unique_ptr<SoundPlayer> createSoundPlayer() override {
        // The player holds a reference to its record. Appending to a deque leaves references to
        // its elements valid, which a vector would not; for the same reason nothing may be erased
        // from `sounds`, `films` or `streams` while a player lives.
        return std::make_unique<FakeSoundPlayer>(sounds.emplace_back());
    }

    std::unique_ptr<FilmPlayer> createFilmPlayer() override {
        return std::make_unique<FakeFilmPlayer>(films.emplace_back());
    }

    void advance(float seconds) {
        for (Sound& sound : sounds) {
            if (!sound.playing) {
                continue;
            }
            // Parsed only for sounds that are playing, so one that plays a file without a leading
            // number makes `advance` throw.
            const float length = std::stof(sound.file);
            // Pitch also changes speed: half a second at pitch 2 moves the sound on by a whole
            // second.
            sound.position += seconds * sound.pitch;
            if (sound.position >= length) {
                // With a length of 2 and a position of 2.5, a looping sound carries on from 0.5,
                // while any other stops and returns to 0.
                sound.playing = sound.looping;
                sound.position = sound.looping ? std::fmod(sound.position, length) : 0;
            }
        }
    }

    /// One entry for each player ever made.
    std::deque<Sound> sounds;
    std::deque<Film> films;

private:
    class FakeSoundPlayer final : public SoundPlayer {
    public:
        explicit FakeSoundPlayer(Sound& sound) : sound_(sound) {}
        // The record outlives the player and shows it as stopped, so a test can check that
        // destroying a player silences it.
        ~FakeSoundPlayer() override { sound_.playing = false; }

        void play(std::shared_ptr<const std::string> file) override {
            // Restarts from the beginning even if already playing. Volume, pitch and looping keep
            // their earlier settings.
            sound_.file = *file;
            sound_.playing = true;
            sound_.position = 0;
        }
        void stop() override {
            sound_.playing = false;
            sound_.position = 0;
        }
        bool isPlaying() const override { return sound_.playing; }
        float position() const override { return sound_.position; }
        void setVolume(float volume) override { sound_.volume = volume; }
        void setPitch(float pitch) override { sound_.pitch = pitch; }
        void setLooping(bool looping) override { sound_.looping = looping; }

    private:
        Sound& sound_;
    };

    class FakeFilmPlayer final : public FilmPlayer {
    public:
        explicit FakeFilmPlayer(Film& film) : film_(film) {}
        ~FakeFilmPlayer() override { film_.playing = false; }

        void play(const std::string& path) override {
            film_.path = path;
            film_.playing = true;
        }
        void stop() override { film_.playing = false; }
        bool isPlaying() const override { return film_.playing; }
        void setLooping(bool looping) override { film_.looping = looping; }
        void setHeld(bool held) override { film_.held = held; }
        // Moves the frame out and leaves nothing behind, so each picture set by the test is
        // delivered once.
        std::optional<Bitmap> takeFrame() override { return std::exchange(film_.frame, {}); }

    private:
        Film& film_;
    };
};

class FakeVolumetrics final : public Volumetrics {
public:
    struct Stream {
        std::string url;
        bool autoPlay = false;
        bool closed = false;
        std::deque<VolumetricNotice> notices;
        float downloaded = 0;
        float buffered = 0;
        // The identity until the scene first calls `place`.
        glm::mat4 localToWorld{1};
        bool visible = false;
    };

    std::unique_ptr<VolumetricStream> open(const std::string& url, bool autoPlay) override {
        streams.push_back({.url = url, .autoPlay = autoPlay});
        return std::make_unique<FakeStream>(streams.back());
    }

    /// One entry for each stream ever opened.
    std::deque<Stream> streams;

private:
    class FakeStream final : public VolumetricStream {
    public:
        explicit FakeStream(Stream& stream) : stream_(stream) {}
        ~FakeStream() override { stream_.closed = true; }

        std::optional<VolumetricNotice> takeNotice() override {
            // Hands over one notice per call, oldest first, so a caller that wants them all must
            // ask until it gets none.
            if (stream_.notices.empty()) {
                return std::nullopt;
            }
            const VolumetricNotice notice = stream_.notices.front();
            stream_.notices.pop_front();
            return notice;
        }
        float downloaded() const override { return stream_.downloaded; }
        float buffered() const override { return stream_.buffered; }
        void place(const glm::mat4& localToWorld, bool visible) override {
            stream_.localToWorld = localToWorld;
            stream_.visible = visible;
        }

    private:
        Stream& stream_;
    };
};

}  // namespace lumenstage
