#include "lumenstage/core/analytics/analytics_bridge.h"

#include <set>

#include <nlohmann/json.hpp>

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

/// Without the further digits that widening to 64 bits would make up.
Json jsonNumber(float number) {
    return std::isfinite(number) ? Json::parse(shortestText(number)) : Json(0);
}

void send(Scene& scene, const char* method, const MetricsData& data) {
    Json params = Json::array();
    for (const auto& [key, value] : data.metricsParams) {
        params.push_back({{"key", key}, {"value", value}});
    }
    const Json record{{"metricType", static_cast<int>(data.metricType)},
                      {"stateOrActionName", data.stateOrActionName},
                      {"latValue", jsonNumber(data.latValue)},
                      {"lonValue", jsonNumber(data.lonValue)},
                      {"metricsParams", params}};
    scene.platform().hostClasses.call(AnalyticsBridge::ANDROID_ANALYTICS_CLASS, method,
                                      record.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace

void AnalyticsBridge::TrackState(Scene& scene, const std::string& state, const Params& cdata) {
    send(scene, "logTrackState", {MetricType::State, state, 0, 0, cdata});
    scene.log().info("Logged TrackState: " + state);
}

void AnalyticsBridge::TrackAction(Scene& scene, const std::string& action, const Params& cdata) {
    send(scene, "logTrackAction", {MetricType::Action, action, 0, 0, cdata});
    scene.log().info("Logged TrackAction: " + action);
}

void AnalyticsBridge::TrackLocation(Scene& scene, float latValue, float lonValue,
                                    const Params& cdata) {
    send(scene, "logTrackLocation", {MetricType::Location, "", latValue, lonValue, cdata});
    scene.log().info("Logged TrackLocation: " + shortestText(latValue) + " / " +
                     shortestText(lonValue));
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
