#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "lumenstage/scene/objects/component.h"

namespace lumenstage {

/// Hands the metrics that authors define to the host, as one JSON text each. A failure of the call
/// into the host reaches the caller.
///
/// What a bundle can make it send is bounded as the scene's log bounds lines. A text is cut past
/// kLongestText bytes, and a metric carries the parameters that fit in kLongestMetric bytes of
/// JSON, with a warning. The same metric, parameters and all, is sent once a second at most: one
/// sent again within a second of the last is held back, and the log counts those.
class AnalyticsBridge : public Component {
public:
    static constexpr char ANDROID_ANALYTICS_CLASS[] =
        "com.brenlow.plrgscenicframework.AnalyticsBridge";
    /// The name and each key and value of its parameters.
    static constexpr std::size_t kLongestText = 1 << 10;
    static constexpr std::size_t kLongestMetric = 16 << 10;
    static constexpr double kQuietSeconds = 1;

    struct ParamEntry {
        std::string key;
        std::string value;
    };
    /// In the order in which they are sent.
    using Params = std::vector<ParamEntry>;

    static void TrackState(Scene& scene, const std::string& state, const Params& cdata);
    static void TrackAction(Scene& scene, const std::string& action, const Params& cdata);
    static void TrackLocation(Scene& scene, float latValue, float lonValue, const Params& cdata);
};

/// Lets events send metrics with a fixed set of parameters.
class LogMetricAction : public Component {
public:
    struct MetricParam {
        static void describe(RecordType<MetricParam>& type);

        std::string Key;
        std::string Value;
    };

    static void describe(ComponentType<LogMetricAction>& type);

    void LogState(const std::string& state);
    void LogAction(const std::string& action);
    /// Sends the last location, if the location service is running.
    void LogLocation();

    /// A repeated key makes every call fail.
    std::vector<MetricParam> MetricParams;

private:
    AnalyticsBridge::Params params() const;
};

}  // namespace lumenstage
