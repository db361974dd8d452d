/*
 * Gathers every fake service into one FakePlatform, whose `services` is the bundle of interfaces
 * that a scene is built on. The scene works through those interfaces while the test reaches the
 * same objects through the named members, so a change on either side is visible to the other at
 * once. Playback and motion sensors also have an `advance`, which must be called between frames
 * for their time to pass.
 */
#pragma once

#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "lumenstage/scene/platform/input.h"
#include "lumenstage/scene/platform/log.h"
#include "lumenstage/scene/platform/platform.h"
#include "lumenstage/scene/platform/relative_path.h"
#include "lumenstage/scene/platform/screen.h"
#include "lumenstage/scene/platform/sensors.h"
#include "lumenstage/scene/platform/storage.h"
#include "lumenstage/scene/platform/typesetter.h"
#include "tests/lumenstage/support/fake_host.h"
#include "tests/lumenstage/support/fake_http.h"
#include "tests/lumenstage/support/fake_media.h"

namespace lumenstage {

struct FakeLog final : Log {
    // The conditional selects one of the three lists itself, not a copy, and the text is appended
    // to it. Any level other than Error and Warning lands in `infos`.
    void write(LogLevel level, std::string_view text) override {
        (level == LogLevel::Error     ? errors
         : level == LogLevel::Warning ? warnings
                                      : infos)
            .emplace_back(text);
    }

    std::vector<std::string> infos;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
};

struct FakeScreen final : Screen {
    glm::ivec2 size() const override { return pixels; }
    float dotsPerInch() const override { return density; }
    void keepAwake() override { keptAwake = true; }
    void setOrientation(ScreenOrientation value) override { orientation = value; }
    void setAutomaticRotation(AutomaticRotation value) override { rotation = value; }

    // Portrait; tests may change it before or between frames.
    glm::ivec2 pixels{400, 800};
    float density = 160;
    bool keptAwake = false;
    // Empty until the scene asks for an orientation, so a test can tell "never set" from any
    // particular choice.
    std::optional<ScreenOrientation> orientation;
    AutomaticRotation rotation;
};

struct FakeStorage final : Storage {
    std::string text(const std::string& key) const override {
        // An unknown key reads as an empty text, so callers cannot tell it from a key that was set
        // to one.
        return texts.contains(key) ? texts.at(key) : "";
    }
    void setText(const std::string& key, const std::string& text) override { texts[key] = text; }
    void exportFile(const std::string& name, std::string_view contents) override {
        // Checked before anything is stored, so a refused name leaves `exports` unchanged. An
        // accepted name replaces an earlier export of the same name.
        if (!staysInsideFolder(name)) {
            throw std::runtime_error("The name leaves the export folder: " + name);
        }
        exports[name] = contents;
    }

    std::map<std::string, std::string> texts;
    std::map<std::string, std::string> exports;
};

struct FakeLocationService final : LocationService {
    bool isEnabledByUser() override { return enabledByUser; }
    void start() override {
        // Starting again while running changes nothing. Otherwise the service waits in
        // Initializing until the test sets `current` to Running or to a failure, as a device would
        // while it seeks a position.
        if (current != LocationStatus::Running) {
            current = LocationStatus::Initializing;
        }
    }
    void stop() override { current = LocationStatus::Stopped; }
    LocationStatus status() const override { return current; }
    LocationReading lastReading() const override { return reading; }

    bool enabledByUser = true;
    LocationStatus current = LocationStatus::Stopped;
    LocationReading reading;
};

/// Like a device's, a sensor reads zero until the turn after the one in which it was enabled.
struct FakeMotionSensors final : MotionSensors {
    // Tells only whether the device has the sensor. It does not depend on `enableGyroscope` having
    // been called.
    bool hasGyroscope() override { return gyroscopePresent; }
    void enableGyroscope() override { gyroscopeEnabled = true; }
    void enableAccelerometer() override { accelerometerEnabled = true; }
    glm::vec3 rotationRate() override { return gyroscopeReads_ ? rate : glm::vec3(0); }
    glm::vec3 acceleration() override {
        return accelerometerReads_ ? accelerationInG : glm::vec3(0);
    }
    // Separates a true reading of zero from the zero that `acceleration` gives before the sensor
    // delivers.
    bool hasAcceleration() override { return accelerometerReads_; }

    /// Between two frames.
    void advance() {
        // Copying the flags here makes the one-turn delay: a sensor enabled during frame 1 still
        // reads zero for the rest of that frame, and delivers from frame 2, once SceneTest::step
        // has called this in between.
        gyroscopeReads_ = gyroscopeEnabled;
        accelerometerReads_ = accelerometerEnabled;
    }

    bool gyroscopePresent = true;
    bool gyroscopeEnabled = false;
    bool accelerometerEnabled = false;
    glm::vec3 rate{0};
    // One g along negative z, the reading of a device lying still on its back.
    glm::vec3 accelerationInG{0, 0, -1};

private:
    bool gyroscopeReads_ = false;
    bool accelerometerReads_ = false;
};

/// Every character is a square of the font's size.
struct FakeTypesetter final : Typesetter {
    float heightOf(const std::string& text, Lettering lettering, float width) const override {
        // Six characters of size 10 in a width of 25 need 60 / 25 = 2.4 lines, rounded up to 3, so
        // the height is 30. An empty text has height 0.
        return std::ceil(text.size() * lettering.size / width) * lettering.size;
    }
};

/// A platform that records what it is asked, and answers only when the test says so.
struct FakePlatform {
    FakePlatform() = default;
    // `services` is bound to the members of this very object, so a copy's services would still
    // lead to the first platform's fakes.
    FakePlatform(const FakePlatform&) = delete;
    FakePlatform& operator=(const FakePlatform&) = delete;

    FakeLog log;
    FakeHttp http;
    FakePictureDecoder pictures;
    Input input;
    FakeScreen screen;
    FakeStorage storage;
    FakeApplication application;
    FakeHostClasses hostClasses;
    FakePermissions permissions;
    FakeArTracker ar;
    FakeAnalytics analytics;
    FakeLocationService location;
    FakeMotionSensors motion;
    FakePlayback playback;
    FakeVolumetrics volumetrics;
    FakeTypesetter typesetter;

    // Declared last because members are initialised in order of declaration, and the fakes must
    // exist before they are handed over. The arguments are matched by position, so their order
    // must follow that of Platform.
    Platform services{log,         http,        pictures,    input,     screen,    storage,
                      application, hostClasses, permissions, ar,        analytics, location,
                      motion,      playback,    volumetrics, typesetter};
};

}  // namespace lumenstage
