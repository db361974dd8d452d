/*
 * Polls the platform's location service and passes on what it finds. StartGPS starts the service
 * in a task and sets two repeating calls going: one compares the service's status with
 * currentServiceStatus_ and raises events on a change, the other copies the reading into
 * userLocation and on to the maps. StopGPS ends the service and both calls. The getters read the
 * service's last reading directly, so they do not depend on the polling.
 */
#include "lumenstage/components/sensors/gps.h"

#include <array>

#include "lumenstage/scene/canvas/graphics.h"
#include "lumenstage/scene/platform/application.h"
#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/component_type.h"
#include "lumenstage/utilities/number_text.h"

namespace lumenstage {
namespace {

// StartGPS and StopGPS must use the same names, since the repeating calls are stopped by name.
constexpr char kStatusCheck[] = "CheckGPSStatus";
constexpr char kLocationUpdate[] = "UpdateLocation";

void completeAll(std::vector<NCEvent>& events) {
    for (NCEvent& event : events) {
        event.Complete();
    }
}

}  // namespace

void GPS::describe(ComponentType<GPS>& type) {
    type.field("OnGPSInitializing", &GPS::OnGPSInitializing)
        .field("OnGPSFailed", &GPS::OnGPSFailed)
        .field("OnGPSRunning", &GPS::OnGPSRunning)
        .field("OnGPSStopped", &GPS::OnGPSStopped)
        .field("OnGPSStatusChanged", &GPS::OnGPSStatusChanged)
        .field("OnGPSLocationUpdated", &GPS::OnGPSLocationUpdated)
        .field("userLocation", &GPS::userLocation)
        .field("gpsStatusText", &GPS::gpsStatusText)
        .field("mapList", &GPS::mapList)
        .field("checkGPSStatusSeconds", &GPS::checkGPSStatusSeconds)
        .field("locationUpdateRateSeconds", &GPS::locationUpdateRateSeconds)
        .field("maxWaitForGPSInitializationSeconds", &GPS::maxWaitForGPSInitializationSeconds)
        .operation("StartGPS", &GPS::StartGPS)
        .operation("StopGPS", &GPS::StopGPS)
        .operation("IsLocationServiceEnabledByUser", &GPS::IsLocationServiceEnabledByUser)
        .operation("GetGPSStatusString", &GPS::GetGPSStatusString)
        .operation("GetLatitude", &GPS::GetLatitude)
        .operation("GetLongitude", &GPS::GetLongitude)
        .operation("GetAltitude", &GPS::GetAltitude)
        .operation("GetHorizontalAccuracy", &GPS::GetHorizontalAccuracy)
        .operation("GetVerticalAccuracy", &GPS::GetVerticalAccuracy)
        .operation("GetLatitudeString", &GPS::GetLatitudeString)
        .operation("GetLongitudeString", &GPS::GetLongitudeString)
        .operation("GetAltitudeString", &GPS::GetAltitudeString)
        .operation("GetHorizontalAccuracyString", &GPS::GetHorizontalAccuracyString)
        .operation("GetVerticalAccuracyString", &GPS::GetVerticalAccuracyString)
        .operation("GetLastUpdatedTimestamp", &GPS::GetLastUpdatedTimestamp)
        .operation("GetLastUpdatedTimestampStringLocalShort",
                   &GPS::GetLastUpdatedTimestampStringLocalShort);
}

void GPS::StartGPS() {
    // The checks below are set up even if the user has the service disabled and this task ends at
    // once.
    startTask(startService());
    callRepeating(kStatusCheck, 0, checkGPSStatusSeconds, [this] { CheckGPSStatus(); });
    callRepeating(kLocationUpdate, 0, locationUpdateRateSeconds, [this] { UpdateLocation(); });
}

// currentServiceStatus_ keeps what the last check saw, so GetGPSStatusString may still say
// "Running" afterwards.
void GPS::StopGPS() {
    service().stop();
    stopTasks(kStatusCheck);
    stopTasks(kLocationUpdate);
}

std::string GPS::GetGPSStatusString() const {
    // Indexed by the number of the status, so the order must follow the enumerators of
    // LocationStatus. The lists in eventsFor depend on the same order.
    static constexpr std::array kNames{"Stopped", "Initializing", "Running", "Failed"};
    return at(kNames, static_cast<int>(currentServiceStatus_));
}

DateTime GPS::GetLastUpdatedTimestamp() const {
    return DateTimeTools::ConvertFromUnixTimestamp(service().lastReading().secondsSince1970);
}

std::string GPS::GetLastUpdatedTimestampStringLocalShort() const {
    return platform().application.shortLocalTime(service().lastReading().secondsSince1970);
}

LocationService& GPS::service() const {
    return platform().location;
}

std::string GPS::textOf(float value) const {
    return sparseNumberText(value, platform().application.facts().decimalSeparator);
}

std::vector<NCEvent>& GPS::eventsFor(LocationStatus status) {
    const std::array lists{&OnGPSStopped, &OnGPSInitializing, &OnGPSRunning, &OnGPSFailed};
    return *at(lists, static_cast<int>(status));
}

Task GPS::startService() {
    if (!IsLocationServiceEnabledByUser()) {
        co_return;
    }
    service().start();
    int remaining = maxWaitForGPSInitializationSeconds;
    // Waits a second per turn, so the default of 20 allows up to 20 seconds. The loop ends early
    // once the status is no longer Initializing.
    for (; service().status() == LocationStatus::Initializing && remaining > 0; --remaining) {
        co_await waitSeconds(1);
    }
    // Running out of time is only logged; the service is not stopped, and a later change of status
    // can still be reported.
    if (remaining <= 0) {
        scene().log().info("Timed out");
    } else if (service().status() == LocationStatus::Failed) {
        scene().log().info("Unable to determine device location");
    }
}

void GPS::CheckGPSStatus() {
    // The field begins as Stopped, so a first check that finds the service stopped raises nothing.
    if (service().status() == currentServiceStatus_) {
        return;
    }
    // Stored before the events, so that a handler asking for GetGPSStatusString gets the new name.
    currentServiceStatus_ = service().status();
    completeAll(eventsFor(currentServiceStatus_));
    completeAll(OnGPSStatusChanged);
    if (gpsStatusText) {
        gpsStatusText->text = GetGPSStatusString();
    }
}

// Does not compare with the previous position: while the service runs, the events are raised at
// each call, even if the device has not moved.
void GPS::UpdateLocation() {
    if (service().status() != LocationStatus::Running || !userLocation) {
        return;
    }
    userLocation->latitude = GetLatitude();
    userLocation->longitude = GetLongitude();
    userLocation->altitude = GetAltitude();
    // The point is filled in first, so handlers see the new position; the maps follow after them.
    completeAll(OnGPSLocationUpdated);
    for (const Handle<EarthMap>& map : mapList) {
        map->UpdateGPSPoint(*userLocation);
    }
}

}  // namespace lumenstage
