#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lumenstage/components/events/nc_event.h"
#include "lumenstage/components/maps/earth_map.h"
#include "lumenstage/scene/platform/sensors.h"
#include "lumenstage/utilities/date_time_tools.h"

namespace lumenstage {

class Text;

/// Follows the device's location service: raises its changes as events and moves the position
/// marker of maps. Asking for the permission is left to the permissions manager.
class GPS : public Component {
public:
    static void describe(ComponentType<GPS>& type);

    void StartGPS();
    /// Ends the checks along with the service, so the change to `Stopped` is not reported.
    void StopGPS();
    bool IsLocationServiceEnabledByUser() const { return service().isEnabledByUser(); }
    /// The name of the status that the last check saw.
    std::string GetGPSStatusString() const;

    float GetLatitude() const { return service().lastReading().latitude; }
    float GetLongitude() const { return service().lastReading().longitude; }
    float GetAltitude() const { return service().lastReading().altitude; }
    float GetHorizontalAccuracy() const { return service().lastReading().horizontalAccuracy; }
    float GetVerticalAccuracy() const { return service().lastReading().verticalAccuracy; }
    std::string GetLatitudeString() const { return textOf(GetLatitude()); }
    std::string GetLongitudeString() const { return textOf(GetLongitude()); }
    std::string GetAltitudeString() const { return textOf(GetAltitude()); }
    std::string GetHorizontalAccuracyString() const { return textOf(GetHorizontalAccuracy()); }
    std::string GetVerticalAccuracyString() const { return textOf(GetVerticalAccuracy()); }
    DateTime GetLastUpdatedTimestamp() const;
    std::string GetLastUpdatedTimestampStringLocalShort() const;

    std::vector<NCEvent> OnGPSInitializing;
    std::vector<NCEvent> OnGPSFailed;
    std::vector<NCEvent> OnGPSRunning;
    std::vector<NCEvent> OnGPSStopped;
    /// Raised after the list of the new status.
    std::vector<NCEvent> OnGPSStatusChanged;
    std::vector<NCEvent> OnGPSLocationUpdated;
    /// Receives the position. Without it there are no location updates.
    std::optional<LLAPoint> userLocation = LLAPoint();
    Handle<Text> gpsStatusText;
    std::vector<Handle<EarthMap>> mapList;
    float checkGPSStatusSeconds = 1;
    float locationUpdateRateSeconds = 1;
    int maxWaitForGPSInitializationSeconds = 20;

private:
    LocationService& service() const;
    std::string textOf(float value) const;
    std::vector<NCEvent>& eventsFor(LocationStatus status);
    Task startService();
    void CheckGPSStatus();
    void UpdateLocation();

    LocationStatus currentServiceStatus_ = LocationStatus::Stopped;
};

}  // namespace lumenstage
