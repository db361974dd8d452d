/*
 * Checks two ways of reporting usage: analytics events sent through the platform, and metrics
 * passed to a host class as JSON. The event tests turn what was recorded into lines of text and
 * compare whole sequences, so order counts as well as content. The metric tests read the calls the
 * host received beside the log, because a metric may be sent, held back or refused and the log has
 * to agree with what happened. Time is moved by hand through the length of the frames.
 */
#include <sstream>

#include "lumenstage/core/analytics/analytics_bridge.h"
#include "lumenstage/core/analytics/analytics_logger.h"
#include "tests/lumenstage/support/scene_test.h"

namespace lumenstage {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Le;
using testing::SizeIs;
using testing::StartsWith;

using Section = AnalyticsLogger::StartupSection;

class AnalyticsTest : public SceneTest {
protected:
    /// The events since the last call, each without the common parameters, which are checked.
    Lines takeEvents() {
        // These parameters come last in an event, in this order, so they can be split off from the
        // end whatever the event's own parameters are.
        const AnalyticsParameters common{{"ApplicationID", "com.example.news"},
                                         {"ExperienceName", "None"},
                                         {"Platform", "Android"}};
        Lines lines;
        // The exchange leaves an empty list behind, so the next call starts from there.
        for (const auto& [name, parameters] : std::exchange(platform.analytics.events, {})) {
            const auto own = parameters.end() - std::ssize(common);
            EXPECT_EQ(AnalyticsParameters(own, parameters.end()), common);
            std::ostringstream line;
            line << name;
            for (auto parameter = parameters.begin(); parameter != own; ++parameter) {
                line << ", " << parameter->first << '=';
                // A value may hold one of several types; streaming it turns a number such as 1.0
                // into "1", the form the expected lines use.
                std::visit([&](const auto& value) { line << value; }, parameter->second);
            }
            lines.push_back(line.str());
        }
        return lines;
    }

    AnalyticsLogger& logger =
        loadComponents(R"({"type": "AnalyticsLogger"})").get<AnalyticsLogger>();
};

TEST_F(AnalyticsTest, SectionsAndReturnPressesCarryRealTimes) {
    // With the scene's time stopped, the times below can only come out right if they are taken
    // from real time.
    scene.clock().setTimeScale(0);
    step(1, 1);
    logger.LogBackButtonPressed();
    EXPECT_EQ(takeEvents(),
              (Lines{"Startup Completed Section, Name=Startup, Time=1",
                     "Framework Version, Framework Version=2, Application Version=7.3",
                     "Return Button Pressed, Section Completed=Startup, Time Since Start=1"}));

    // The download starts at 1 s. The press at 3 s has waited 3 - 1 = 2, and completion at 7 s
    // took 7 - 1 = 6. The last press follows completion, so it reports no wait.
    logger.LogStartupCompletedSection(Section::StartBundleDownload);
    step(1, 2);
    logger.LogBackButtonPressed();
    step(1, 4);
    logger.LogStartupCompletedSection(Section::BundleDownloadCompleted);
    logger.LogBackButtonPressed();
    EXPECT_EQ(
        takeEvents(),
        (Lines{"Startup Completed Section, Name=StartBundleDownload, Time=1",
               "Return Button Pressed, Section Completed=StartBundleDownload, Time Since Start=3",
               "Returned during download, Time Waited=2", "Bundle Download Time, TimeTaken=6",
               "Startup Completed Section, Name=BundleDownloadCompleted, Time=7",
               "Return Button Pressed, Section Completed=BundleDownloadCompleted, Time Since "
               "Start=7"}));
}

TEST_F(AnalyticsTest, EachForegroundPeriodIsReportedOnce) {
    step();
    takeEvents();
    for (const double seconds : {5, 3}) {
        step(1, seconds);
        scene.setPaused(true);
        // A repeated pause must not report the same period twice.
        scene.setPaused(true);
        // Time spent in the background is left out: the second period is 3, not 103.
        scene.clock().skipRealTime(100);
        scene.setPaused(false);
    }
    EXPECT_EQ(takeEvents(), (Lines{"Experience Time, Time=5", "Experience Time, Time=3"}));
}

using HostMetricsTest = SceneTest;

TEST_F(HostMetricsTest, MetricsReachTheHostAsCompactJson) {
    // The keys are deliberately out of alphabetical order, and one value contains quotes: the JSON
    // has to keep the authored order and escape the quotes.
    auto& action = loadComponents(R"({"type": "LogMetricAction",
        "MetricParams": [{"Key": "z", "Value": "\"1\""}, {"Key": "a", "Value": "2"}]})")
                       .get<LogMetricAction>();
    action.LogState("intro");
    action.MetricParams.clear();
    action.LogAction("tap");
    platform.location.current = LocationStatus::Running;
    platform.location.reading = {.latitude = 48.8566F, .longitude = -2.5F};
    action.LogLocation();

    const std::string bridge = "com.brenlow.plrgscenicframework.AnalyticsBridge.";
    // The JSON has the same fields for all three kinds of metric, with 0 or an empty text where a
    // kind has nothing to say. Coordinates appear in short form, 48.8566, without the extra digits
    // a float turned into a double would show.
    EXPECT_EQ(
        platform.hostClasses.calls,
        (Lines{
            bridge +
                R"j(logTrackState({"metricType":1,"stateOrActionName":"intro","latValue":0,)j"
                R"j("lonValue":0,"metricsParams":[{"key":"z","value":"\"1\""},{"key":"a","value":"2"}]}))j",
            bridge + R"j(logTrackAction({"metricType":2,"stateOrActionName":"tap","latValue":0,)j"
                     R"j("lonValue":0,"metricsParams":[]}))j",
            bridge +
                R"j(logTrackLocation({"metricType":3,"stateOrActionName":"","latValue":48.8566,)j"
                R"j("lonValue":-2.5,"metricsParams":[]}))j"}));
    EXPECT_EQ(platform.log.infos, (Lines{"Logged TrackState: intro", "Logged TrackAction: tap",
                                         "Logged TrackLocation: 48.8566 / -2.5"}));
}

TEST_F(HostMetricsTest, AMetricSentFourTimesAFrameIsSentOnceASecondAndCut) {
    std::string params;
    for (int index = 0; index < 2000; ++index) {
        params += (index ? "," : "") + std::string(R"({"Key": "key )") + std::to_string(index) +
                  R"(", "Value": "value"})";
    }
    auto& action =
        loadComponents(R"({"type": "LogMetricAction", "MetricParams": [)" + params + "]}")
            .get<LogMetricAction>();
    // This is 65536 characters, far beyond what one metric may carry.
    const std::string huge(64 << 10, 'x');
    // Four times in each of 100 frames of 0.02 s: 50 MiB, were all of it sent.
    for (int frame = 0; frame < 100; ++frame) {
        for (int time = 0; time < 4; ++time) {
            action.LogAction(huge);
        }
        step();
    }
    const auto& calls = platform.hostClasses.calls;
    // The frames last 100 × 0.02 = 2 s, so one call a second allows three at most, at about 0, 1
    // and 2 s, out of 400 attempts.
    EXPECT_THAT(calls, SizeIs(Le(3)));
    for (const std::string& call : calls) {
        // The 64 is the text around the JSON: 48 characters of class name with its dot, 14 of
        // method name and 2 brackets.
        EXPECT_LE(call.size(), AnalyticsBridge::kLongestMetric + 64);
        // The closing quote and comma straight after the cut show that the text was shortened
        // before it went into the JSON, which stays well formed.
        EXPECT_THAT(call, HasSubstr(R"("stateOrActionName":")" +
                                    huge.substr(0, AnalyticsBridge::kLongestText) + R"(",)"));
        EXPECT_THAT(call, HasSubstr(R"({"key":"key 0","value":"value"})"));
    }
    // Each line once a second, the rest counted.
    EXPECT_THAT(platform.log.warnings, SizeIs(Le(3)));
    EXPECT_THAT(platform.log.warnings[0], HasSubstr("of its 2000 parameters"));
    // Two lines a second, one for the metric sent and one for those held back, over at most three
    // seconds.
    EXPECT_THAT(platform.log.infos, SizeIs(Le(6)));
    EXPECT_THAT(platform.log.infos,
                Contains(AllOf(StartsWith("Held back TrackAction: xxx"), EndsWith("more times)"))));
}

TEST_F(HostMetricsTest, AFairStoryHasEachOfItsMetricsSent) {
    std::string params;
    for (int index = 0; index < 20; ++index) {
        params += (index ? "," : "") + std::string(R"({"Key": "key )") + std::to_string(index) +
                  R"(", "Value": ")" + std::string(100, 'v') + R"("})";
    }
    auto& action =
        loadComponents(R"({"type": "LogMetricAction", "MetricParams": [)" + params + "]}")
            .get<LogMetricAction>();
    // Several in one frame, and the same one again a second later.
    for (const char* name : {"take off", "come closer", "visit Greenland", "visit Namibia"}) {
        // The limit applies to a metric by its name, so different names in the same frame do not
        // hold each other back.
        action.LogAction(name);
    }
    action.LogState("exploring");
    step(1, 1);
    action.LogAction("visit Greenland");
    // Four actions, one state and the action repeated after a second: 4 + 1 + 1 = 6.
    EXPECT_THAT(platform.hostClasses.calls, SizeIs(6));
    for (const std::string& call : platform.hostClasses.calls) {
        // The last of the 20 parameters arrives with its whole value, so nothing was cut from the
        // end.
        EXPECT_THAT(call, HasSubstr(R"({"key":"key 19","value":")" + std::string(100, 'v')));
    }
    EXPECT_THAT(platform.log.infos, SizeIs(6));
    EXPECT_TRUE(platform.log.warnings.empty());
}

TEST_F(HostMetricsTest, NothingIsSentOrClaimedWhenSomethingIsAmiss) {
    auto& action = loadComponents(R"({"type": "LogMetricAction",
        "MetricParams": [{"Key": "a"}, {"Key": "a"}]})")
                       .get<LogMetricAction>();
    // Two parameters with the same key are refused by an exception, before anything reaches the
    // host.
    EXPECT_THROW(action.LogState("twice"), SceneError);
    action.LogLocation();
    EXPECT_EQ(
        takeErrors(),
        Lines{"Can not log location because Location services are not enabled or not running."});
    EXPECT_EQ(platform.hostClasses.calls, Lines{});

    // The duplicate keys have to go first, or they would raise the error instead of the missing
    // class.
    action.MetricParams.clear();
    platform.hostClasses.classesMissing = true;
    EXPECT_THROW(action.LogAction("lost"), std::runtime_error);
    // The "Logged" line is written after the host call succeeds, so a failed call leaves no claim
    // behind.
    EXPECT_EQ(platform.log.infos, Lines{});
}

}  // namespace
}  // namespace lumenstage
