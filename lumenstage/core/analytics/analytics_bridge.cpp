#include "lumenstage/core/analytics/analytics_bridge.h"

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "lumenstage/scene/letters.h"
#include "lumenstage/scene/platform/host_classes.h"
#include "lumenstage/scene/platform/sensors.h"
#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/component_type.h"
#include "lumenstage/utilities/number_text.h"

namespace lumenstage {
namespace {

using Json = nlohmann::ordered_json;

enum class MetricType { State = 1, Action = 2, Location = 3 };

struct MetricsData {
    MetricType metricType;
    std::string stateOrActionName;
    float latValue = 0;
    float lonValue = 0;
    AnalyticsBridge::Params metricsParams;
};

/// The metrics sent lately, by the hash of their method and text.
struct SentMetrics {
    static constexpr std::size_t kRemembered = 64;

    struct Sent {
        std::size_t hash;
        double at;
    };

    /// Whether the same was sent less than a second ago.
    bool sentLately(std::size_t hash, double now) const {
        return std::ranges::any_of(recent, [&](const Sent& sent) {
            return sent.hash == hash && now - sent.at < AnalyticsBridge::kQuietSeconds;
        });
    }

    void remember(std::size_t hash, double now) {
        std::erase_if(recent, [&](const Sent& sent) {
            return sent.hash == hash || now - sent.at >= AnalyticsBridge::kQuietSeconds;
        });
        if (recent.size() == kRemembered) {
            recent.erase(recent.begin());
        }
        recent.push_back({hash, now});
    }

    std::vector<Sent> recent;
};

/// Without the further digits that widening to 64 bits would make up.
Json jsonNumber(float number) {
    return std::isfinite(number) ? Json::parse(shortestText(number)) : Json(0);
}

std::string dumped(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string cut(std::string_view text) {
    return std::string(firstBytes(text, AnalyticsBridge::kLongestText));
}

/// The metric as JSON, within kLongestMetric bytes.
std::string textOf(Scene& scene, const MetricsData& data) {
    Json record{{"metricType", static_cast<int>(data.metricType)},
                {"stateOrActionName", cut(data.stateOrActionName)},
                {"latValue", jsonNumber(data.latValue)},
                {"lonValue", jsonNumber(data.lonValue)},
                {"metricsParams", Json::array()}};
    std::size_t size = dumped(record).size();
    Json& params = record["metricsParams"];
    for (const auto& [key, value] : data.metricsParams) {
        Json param{{"key", cut(key)}, {"value", cut(value)}};
        const std::size_t more = dumped(param).size() + (params.empty() ? 0 : 1);
        if (size + more > AnalyticsBridge::kLongestMetric) {
            break;
        }
        size += more;
        params.push_back(std::move(param));
    }
    if (params.size() < data.metricsParams.size() ||
        record["stateOrActionName"].get_ref<const std::string&>().size() <
            data.stateOrActionName.size()) {
        scene.log().warning("The metric \"" + cut(data.stateOrActionName) + "\" is sent cut to " +
                            std::to_string(AnalyticsBridge::kLongestMetric >> 10) + " KiB, with " +
                            std::to_string(params.size()) + " of its " +
                            std::to_string(data.metricsParams.size()) + " parameters");
    }
    return dumped(record);
}

/// Whether it was sent, and not held back for having been sent less than a second ago.
bool send(Scene& scene, const std::string& method, const MetricsData& data) {
    const std::string text = textOf(scene, data);
    const std::size_t hash = std::hash<std::string>()(method + text);
    const double now = scene.clock().realTime();
    auto& sent = scene.shared<SentMetrics>();
    if (sent.sentLately(hash, now)) {
        // As "Logged TrackAction: …" is.
        scene.log().info("Held back " + method.substr(3) + ": " + cut(data.stateOrActionName) +
                         ", the same as one sent less than a second ago");
        return false;
    }
    scene.platform().hostClasses.call(AnalyticsBridge::ANDROID_ANALYTICS_CLASS, method, text);
    sent.remember(hash, now);
    return true;
}

}  // namespace

void AnalyticsBridge::TrackState(Scene& scene, const std::string& state, const Params& cdata) {
    if (send(scene, "logTrackState", {MetricType::State, state, 0, 0, cdata})) {
        scene.log().info("Logged TrackState: " + state);
    }
}

void AnalyticsBridge::TrackAction(Scene& scene, const std::string& action, const Params& cdata) {
    if (send(scene, "logTrackAction", {MetricType::Action, action, 0, 0, cdata})) {
        scene.log().info("Logged TrackAction: " + action);
    }
}

void AnalyticsBridge::TrackLocation(Scene& scene, float latValue, float lonValue,
                                    const Params& cdata) {
    if (send(scene, "logTrackLocation", {MetricType::Location, "", latValue, lonValue, cdata})) {
        scene.log().info("Logged TrackLocation: " + shortestText(latValue) + " / " +
                         shortestText(lonValue));
    }
}

void LogMetricAction::MetricParam::describe(RecordType<MetricParam>& type) {
    type.field("Key", &MetricParam::Key).field("Value", &MetricParam::Value);
}

void LogMetricAction::describe(ComponentType<LogMetricAction>& type) {
    type.field("MetricParams", &LogMetricAction::MetricParams)
        .operation("LogState", &LogMetricAction::LogState)
        .operation("LogAction", &LogMetricAction::LogAction)
        .operation("LogLocation", &LogMetricAction::LogLocation);
}

void LogMetricAction::LogState(const std::string& state) {
    AnalyticsBridge::TrackState(scene(), state, params());
}

void LogMetricAction::LogAction(const std::string& action) {
    AnalyticsBridge::TrackAction(scene(), action, params());
}

void LogMetricAction::LogLocation() {
    LocationService& location = platform().location;
    if (!location.isEnabledByUser() || location.status() != LocationStatus::Running) {
        scene().log().error(
            "Can not log location because Location services are not enabled or not running.");
        return;
    }
    const LocationReading last = location.lastReading();
    AnalyticsBridge::TrackLocation(scene(), last.latitude, last.longitude, params());
}

AnalyticsBridge::Params LogMetricAction::params() const {
    AnalyticsBridge::Params entries;
    std::set<std::string_view> keys;
    for (const MetricParam& param : MetricParams) {
        if (!keys.insert(param.Key).second) {
            throw SceneError("MetricParams has the key \"" + param.Key + "\" twice");
        }
        entries.push_back({param.Key, param.Value});
    }
    return entries;
}

}  // namespace lumenstage
