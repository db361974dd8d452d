/*
 * Turns what the scene wants from the app into calls of the host's C callbacks, or into Java calls
 * where JavaApp::of() yields an app. Strings go to the callbacks as pointers that are good only
 * during the call. A missing callback is passed over in silence, except for class calls, which
 * throw when nobody takes them.
 */
#include "lumenstage/device/host/host_application.h"

#include <cstdint>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include <QDateTime>
#include <QLocale>

#include "lumenstage/device/java/java_app.h"

namespace lumenstage {
namespace {

/// Keeps its keys in order, and writes a float in the few digits that it has.
using EventJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                       std::int64_t, std::uint64_t, float>;

}  // namespace

std::string HostApplication::shortLocalTime(double secondsSince1970) const {
    // Rounding down keeps times before 1970 right: -0.5 becomes -1, where a plain cast would give
    // 0.
    const QDateTime moment =
        QDateTime::fromSecsSinceEpoch(std::llround(std::floor(secondsSince1970)));
    return QLocale().toString(moment.time(), QLocale::ShortFormat).toStdString();
}

void HostApplication::openUrl(const std::string& url) {
    host_.call(&lumenstage_host::open_url, url.c_str());
}

void HostApplication::vibrate() {
    host_.call(&lumenstage_host::vibrate);
}

void HostApplication::send(const std::string& event, const AnalyticsParameters& parameters) {
    // Starts as an object, so that an event without parameters is written as {} and not as null.
    EventJson json = EventJson::object();
    for (const auto& [key, value] : parameters) {
        std::visit([&](const auto& held) { json[key] = held; }, value);
    }
    // Writes a single line. Invalid UTF-8 is replaced, where the default handler would throw.
    const std::string text = json.dump(-1, ' ', false, EventJson::error_handler_t::replace);
    host_.call(&lumenstage_host::analytics_event, event.c_str(), text.c_str());
}

void HostApplication::callStatic(const std::string& className, const std::string& method) {
    if (const auto java = JavaApp::of(host_)) {
        java->callStatic(className, method);
    } else {
        // The null tells the host that there is no argument, which an empty string would not.
        callWithoutJava(className, method, nullptr);
    }
}

void HostApplication::call(const std::string& className, const std::string& method,
                           const std::string& argument) {
    if (const auto java = JavaApp::of(host_)) {
        java->call(className, method, argument);
    } else {
        callWithoutJava(className, method, argument.c_str());
    }
}

void HostApplication::callWithoutJava(const std::string& className, const std::string& method,
                                      const char* argument) {
    // A missing callback answers false as well, and so ends in the exception.
    if (!host_.call(&lumenstage_host::call_class, className.c_str(), method.c_str(), argument)) {
        throw std::runtime_error("The host did not take the call " + className + "." + method);
    }
}

}  // namespace lumenstage
