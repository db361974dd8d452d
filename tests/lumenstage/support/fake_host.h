/*
 * Implements the host-side services in memory, so that a test can play the part of the operating
 * system. Each fake keeps its state in public members: the test sets some of them to decide what
 * the scene will see, and reads others to learn what the scene asked for. Nothing happens on its
 * own; a permission prompt, for instance, stays queued until the test calls `answer`, and the AR
 * tracker shows what was reported only while it is enabled.
 */
#pragma once

#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "lumenstage/scene/platform/analytics.h"
#include "lumenstage/scene/platform/application.h"
#include "lumenstage/scene/platform/ar_tracker.h"
#include "lumenstage/scene/platform/host_classes.h"
#include "lumenstage/scene/platform/permissions.h"

namespace lumenstage {

struct FakeApplication final : Application {
    const ApplicationFacts& facts() const override { return given; }
    // Rounds to the nearest whole second and ignores time zones and locale, so 59.6 gives "time
    // 60" on every machine.
    std::string shortLocalTime(double secondsSince1970) const override {
        return "time " + std::to_string(std::llround(secondsSince1970));
    }
    void quit() override { ++quitRequests; }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    void vibrate() override { ++vibrations; }

    ApplicationFacts given{.identifier = "com.example.news",
                           .version = "7.3",
                           .runtimeVersion = "1.0.0",
                           .contentHost = "https://cdn.example",
                           .packagedFilesFolder = "/packaged"};
    int quitRequests = 0;
    std::vector<std::string> openedUrls;
    int vibrations = 0;
};

struct FakeHostClasses final : HostClasses {
    void callStatic(const std::string& className, const std::string& method) override {
        record("static " + className + "." + method + "()");
    }
    void call(const std::string& className, const std::string& method,
              const std::string& argument) override {
        record(className + "." + method + "(" + argument + ")");
    }

    // While set, both kinds of call throw and leave `calls` as it was, so the list holds only
    // calls that succeeded.
    bool classesMissing = false;
    /// "static a.B.method()" and "a.B.method(argument)".
    std::vector<std::string> calls;

private:
    void record(std::string call) {
        if (classesMissing) {
            throw std::runtime_error("No such class for " + call);
        }
        calls.push_back(std::move(call));
    }
};

struct FakePermissions final : Permissions {
    struct Prompt {
        std::string permission;
        std::function<void(PermissionAnswer)> onAnswer;
    };

    // Reads the same set that `answer` fills, so a test can also grant a permission in advance by
    // inserting its name into `granted`.
    bool isGranted(const std::string& permission) const override {
        return granted.contains(permission);
    }
    void request(const std::string& permission,
                 std::function<void(PermissionAnswer)> onAnswer) override {
        // The callback is kept, not run, so `request` returns before there is an answer. Asking
        // twice for one permission queues two prompts.
        prompts.push_back({permission, std::move(onAnswer)});
    }
    std::vector<std::string> cameraNames() const override { return {"Back Camera"}; }
    void openSettingsPage() override {
        if (settingsPageMissing) {
            throw std::runtime_error("No settings page");
        }
        ++settingsPagesOpened;
    }

    /// Answers the oldest prompt as the user would.
    void answer(PermissionAnswer answer) {
        // The prompt is copied and removed before its callback runs, because the callback may call
        // `request` again, and that could reallocate `prompts` under a reference. With no prompt
        // waiting, `at` throws.
        const Prompt prompt = prompts.at(0);
        prompts.erase(prompts.begin());
        // Recorded before the callback, so that `isGranted` already agrees with the answer when
        // the callback asks.
        if (answer == PermissionAnswer::Granted) {
            granted.insert(prompt.permission);
        }
        prompt.onAnswer(answer);
    }

    std::set<std::string> granted;
    std::vector<Prompt> prompts;
    bool settingsPageMissing = false;
    int settingsPagesOpened = 0;
};

struct FakeArTracker final : ArTracker {
    // Disabling hides the reported frame behind a default one but does not erase it; enabling
    // again shows the same planes and camera.
    const ArFrame& frame() const override { return enabled ? reported : off_; }
    void setEnabled(bool on) override { enabled = on; }
    void setPlaneDetection(bool on) override { detectsPlanes = on; }

    /// Reports good tracking with a camera image.
    void track(Pose camera = {}) {
        reported.state = TrackingState::Tracking;
        reported.reason = NotTrackingReason::None;
        reported.showsCameraImage = true;
        reported.camera = camera;
    }

    /// Reports a level square.
    void addPlane(std::uint64_t id, glm::vec3 centre, float side) {
        // The corners go round the square relative to its centre: a side of 2 gives (-1, -1), (-1,
        // 1), (1, 1) and (1, -1).
        const float half = side / 2;
        reported.planes.push_back(
            {id, {centre}, {{-half, -half}, {-half, half}, {half, half}, {half, -half}}});
    }

    ArFrame reported;
    bool enabled = false;
    bool detectsPlanes = false;

private:
    ArFrame off_;
};

struct FakeAnalytics final : Analytics {
    struct Event {
        std::string name;
        AnalyticsParameters parameters;

        /// Throws if the event has no such parameter of that type.
        template <typename T>
        T get(const std::string& key) const {
            // The map is a temporary built for this lookup, so the value has to be returned as a
            // copy. T must be the exact type stored; nothing is converted.
            return std::get<T>(std::map(parameters.begin(), parameters.end()).at(key));
        }
    };

    void send(const std::string& event, const AnalyticsParameters& parameters) override {
        events.push_back({event, parameters});
    }

    std::vector<Event> events;
};

}  // namespace lumenstage
