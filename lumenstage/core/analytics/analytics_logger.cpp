/*
 * Sends named events with their parameters to the platform's analytics. The other methods build
 * the parameters and hand them to LogAnalytic, which adds what is common to all events.
 * LogStartupCompletedSection also stores the section and the download times, which
 * LogBackButtonPressed reads later. Pausing and resuming the application bound the spans of
 * experience time.
 */
#include "lumenstage/core/analytics/analytics_logger.h"

#include "lumenstage/core/host/native_os_bridge.h"
#include "lumenstage/core/manifest/masterlist.h"
#include "lumenstage/scene/platform/application.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {

void AnalyticsLogger::describe(ComponentType<AnalyticsLogger>& type) {
    type.operation("LogStartupCompletedSection", &AnalyticsLogger::LogStartupCompletedSection)
        .operation("LogAppVersion", &AnalyticsLogger::LogAppVersion)
        .operation("LogBackButtonPressed", &AnalyticsLogger::LogBackButtonPressed);
}

std::string AnalyticsLogger::GetComments() const {
    return "Main class for logging all analytics into. Using this class to log analytics we \r\n" +
           std::string(17, ' ') +
           "decouple our analytics implementation so if we decide to switch over to Google "
           "Analytics it will be easier.";
}

// Both events go out before the masterlist is looked up, so they carry "None" as the experience
// name.
void AnalyticsLogger::start() {
    LogStartupCompletedSection(StartupSection::Startup);
    LogAppVersion();
    startTimeOfSession_ = now();
    masterList_ = scene().find<Masterlist>();
}

void AnalyticsLogger::onApplicationPause(bool paused) {
    if (paused) {
        // A span runs from the start or the last resume, so time in the background is left out.
        // Started at 5, paused at 65, resumed at 100 and paused at 130, the session sends 60 and
        // then 30.
        LogAnalytic("Experience Time", {{"Time", now() - startTimeOfSession_}});
    } else {
        startTimeOfSession_ = now();
    }
}

void AnalyticsLogger::LogStartupCompletedSection(StartupSection section) {
    currentSectionCompleted_ = section;
    if (section == StartupSection::StartBundleDownload) {
        startBundleDownloadTime_ = now();
    } else if (section == StartupSection::BundleDownloadCompleted) {
        endBundleDownloadTime_ = now();
        // A download begun at 12 and completed at 20 sends 8, followed by the general section
        // event below.
        LogAnalytic("Bundle Download Time",
                    {{"TimeTaken", endBundleDownloadTime_ - startBundleDownloadTime_}});
    }
    LogAnalytic("Startup Completed Section", {{"Name", currentSectionName()}, {"Time", now()}});
}

void AnalyticsLogger::LogAppVersion() {
    LogAnalytic("Framework Version",
                {{"Framework Version", CurrentFrameworkVersion::version},
                 {"Application Version", platform().application.facts().version}});
}

void AnalyticsLogger::LogBackButtonPressed() {
    LogAnalytic("Return Button Pressed",
                {{"Section Completed", currentSectionName()}, {"Time Since Start", now()}});
    // Zero stands for a section not logged yet. With a download begun at 12, none completed and a
    // press at 15, the second event reports 3 seconds waited.
    if (startBundleDownloadTime_ != 0 && endBundleDownloadTime_ == 0) {
        LogAnalytic("Returned during download",
                    {{"Time Waited", now() - startBundleDownloadTime_}});
    }
}

// The parameters are taken by value, so the additions never reach the caller's own list.
void AnalyticsLogger::LogAnalytic(const std::string& eventName, AnalyticsParameters eventData) {
    const ApplicationFacts& app = platform().application.facts();
    eventData.emplace_back("ApplicationID", app.identifier);
    eventData.emplace_back("ExperienceName", GetExperienceName());
    eventData.emplace_back("Platform", app.platformName());
    platform().analytics.send(eventName, eventData);
}

std::string AnalyticsLogger::GetExperienceName() const {
    const Experience* experience = masterList_ ? masterList_->CurrentExperience() : nullptr;
    return experience ? experience->ExperienceName : "None";
}

float AnalyticsLogger::now() const {
    return static_cast<float>(clock().realTime());
}

std::string AnalyticsLogger::currentSectionName() const {
    // The section's number is the index into the names, so both lists must keep the same order:
    // PlaceholderPlaced is 3 and picks the fourth name.
    return namesOf(StartupSection{}).at(static_cast<std::size_t>(currentSectionCompleted_));
}

void AnalyticsTimer::describe(ComponentType<AnalyticsTimer>& type) {
    type.field("age", &AnalyticsTimer::age);
}

}  // namespace lumenstage
