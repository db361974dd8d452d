/*
 * Tests the GPS component against a fake location service whose status and reading the tests set
 * by hand. The fixture's JSON ties each event to a recorder, so takeRecorded() shows which events
 * were raised and in what order since it was last called. Time passes only through run() and
 * step(), which lets the tests stop just short of the time-out and the update interval and then
 * cross them.
 */
#include "lumenstage/components/sensors/gps.h"

#include "lumenstage/scene/canvas/graphics.h"
#include "tests/lumenstage/support/scene_test.h"

namespace lumenstage {
namespace {

using testing::Contains;
using testing::Not;

class GPSTest : public SceneTest {
protected:
    // Must stay declared before gps, which is initialised from it.
    SceneObject& subject = load(R"({"name": "Subject", "components": [
        {"type": "Text"}, {"type": "MeshRenderer", "mesh": "plane"},
        {"type": "EarthMap", "mapType": "Mercator", "mapStageObject": ".", "gpsPointStagepiece": {}},
        {"type": "GPS", "gpsStatusText": ".", "mapList": ["."], "locationUpdateRateSeconds": 5,
         "maxWaitForGPSInitializationSeconds": 3,
         "OnGPSInitializing": [[@initializing]], "OnGPSRunning": [[@running], [@again]],
         "OnGPSFailed": [[@failed]], "OnGPSStopped": [[@stopped]],
         "OnGPSStatusChanged": [[@changed]], "OnGPSLocationUpdated": [[@updated]]}]})");
    GPS& gps = subject.get<GPS>();
};

TEST_F(GPSTest, ReportsEachChangeOnceAndMovesTheMarkerAtItsOwnRate) {
    subject.get<EarthMap>().EnableGPSPoint(true);
    gps.StartGPS();
    step();
    EXPECT_EQ(takeRecorded(), (Lines{"initializing", "changed"}));

    platform.location.current = LocationStatus::Running;
    // Longitude 90 is 90 / 360 = 0.25 of the way round, which the map shows at x = -0.25; latitude
    // is left at 0, so the marker has no offset along the other axis.
    platform.location.reading = {.longitude = 90, .altitude = 12};
    run(4.9);
    EXPECT_EQ(takeRecorded(), (Lines{"running", "again", "changed"}));
    EXPECT_EQ(subject.get<Text>().text, "Running");
    // Updates are 5 s apart, so two fit into these 5.2 s only if the first falls within the first
    // 0.2 s, just after the 4.9 s that passed without one.
    run(5.2);
    EXPECT_EQ(takeRecorded(), (Lines{"updated", "updated"}));
    EXPECT_THAT(object("GPS point").transform().localPosition(), isNear({-0.25F, 0, 0}));

    gps.StopGPS();
    // Longer than the 5 s interval, so an update still pending after the stop would be recorded.
    run(6);
    EXPECT_EQ(platform.location.current, LocationStatus::Stopped);
    EXPECT_EQ(takeRecorded(), Lines{});
    EXPECT_THAT(platform.log.infos, Not(Contains("Timed out")));
}

TEST_F(GPSTest, AFixAfterTheTimeOutIsStillUsedAndAMapWithoutAMarkerIsSkipped) {
    gps.StartGPS();
    run(2.98);
    EXPECT_THAT(platform.log.infos, Not(Contains("Timed out")));
    // The wait limit is 3 s: at 2.98 s nothing is logged yet, and this one frame crosses it.
    step();
    EXPECT_THAT(platform.log.infos, Contains("Timed out"));

    platform.location.current = LocationStatus::Running;
    platform.location.reading.latitude = 48;
    run(2.1);
    EXPECT_EQ(required(gps.userLocation, "point").latitude, 48);
}

TEST_F(GPSTest, AFailureIsLoggedAndRaised) {
    gps.StartGPS();
    // Set before any frame has run, so the initializing state is never seen and its event is
    // missing from the record.
    platform.location.current = LocationStatus::Failed;
    run(1.1);
    EXPECT_EQ(takeRecorded(), (Lines{"failed", "changed"}));
    EXPECT_THAT(platform.log.infos, Contains("Unable to determine device location"));
}

TEST_F(GPSTest, IsSilentWhenLocationIsSwitchedOff) {
    platform.location.enabledByUser = false;
    gps.StartGPS();
    run(6);
    EXPECT_EQ(takeRecorded(), Lines{});
    EXPECT_EQ(gps.GetGPSStatusString(), "Stopped");
}

TEST_F(GPSTest, WritesTheReadingInTheDevicesFormats) {
    platform.application.given.decimalSeparator = ",";
    // Latitude, longitude, altitude, horizontal and vertical accuracy, then a timestamp in
    // seconds. Zero is written as an empty string, longitude is rounded to five decimals, and 0.5
    // loses its leading zero. The 86400 s are one day after the epoch.
    platform.location.reading = {0, 12.3456789F, 0.5F, 8, 30, 86400};
    EXPECT_EQ((Lines{gps.GetLatitudeString(), gps.GetLongitudeString(), gps.GetAltitudeString(),
                     gps.GetHorizontalAccuracyString(), gps.GetVerticalAccuracyString(),
                     gps.GetLastUpdatedTimestampStringLocalShort()}),
              (Lines{"", "12,34568", ",5", "8", "30", "time 86400"}));
    EXPECT_EQ(gps.GetLastUpdatedTimestamp().reading.time_since_epoch(), std::chrono::days(1));
}

}  // namespace
}  // namespace lumenstage
