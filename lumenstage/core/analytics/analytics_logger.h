#pragma once

#include <array>
#include <string>

#include "lumenstage/components/base/singleton.h"
#include "lumenstage/scene/platform/analytics.h"

namespace lumenstage {

class Masterlist;

/// Sends start-up's milestones and timings to the analytics service. All times are seconds of real
/// time since the runtime started.
class AnalyticsLogger : public Singleton<AnalyticsLogger> {
public:
    enum class StartupSection {
        Startup,
        StartBundleDownload,
        BundleDownloadCompleted,
        PlaceholderPlaced,
        ExperienceStarted,
    };
    friend constexpr auto namesOf(StartupSection) {
        return std::array{"Startup", "StartBundleDownload", "BundleDownloadCompleted",
                          "PlaceholderPlaced", "ExperienceStarted"};
    }

    static void describe(ComponentType<AnalyticsLogger>& type);
    std::string GetComments() const override;

    void LogStartupCompletedSection(StartupSection section);
    void LogAppVersion();
    void LogBackButtonPressed();
    /// Adds the parameters that every event carries, and sends.
    void LogAnalytic(const std::string& eventName, AnalyticsParameters eventData);
    /// "None" until an experience has been selected.
    std::string GetExperienceName() const;

private:
    void start() override;
    void onApplicationPause(bool paused) override;
    float now() const;
    std::string currentSectionName() const;

    StartupSection currentSectionCompleted_ = StartupSection::Startup;
    float startTimeOfSession_ = 0;
    /// Both are 0 until their sections are logged.
    float startBundleDownloadTime_ = 0;
    float endBundleDownloadTime_ = 0;
    Handle<Masterlist> masterList_;
};

/// A stopwatch on the game clock that starts anew each time it is enabled.
class AnalyticsTimer : public Component {
public:
    static void describe(ComponentType<AnalyticsTimer>& type);

    float age = 0;

private:
    void onEnable() override { age = 0; }
    void update() override { age += clock().frameTime(); }
};

}  // namespace lumenstage
