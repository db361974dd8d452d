/*
 * Checks how places from a feed become markers on a flat map and on a globe. The loader reads the
 * parser's document and adds each place to both maps, and each map puts its markers beneath its
 * own object, where markersOn reads their local positions. Markers of both maps count against one
 * shared limit. Clearing and destroying take effect over a step, so the tests step before they
 * count.
 */
#include "lumenstage/components/maps/load_map_point_json.h"
#include "lumenstage/scene/bundles/holdings.h"
#include "tests/lumenstage/components/feeds/feed_test.h"

namespace lumenstage {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// A feed of that many places, all different.
std::string places(int count) {
    std::string feed = "[";
    for (int index = 0; index < count; ++index) {
        // Latitudes stay between 0 and 79, clear of the poles that a flat map leaves out. The
        // coordinates repeat after 720 places, so the number in the name is what keeps places
        // different.
        feed += (index ? "," : "") + std::string(R"({"lat": )") + std::to_string(index % 80) +
                R"(, "lng": )" + std::to_string(index % 360 - 180) + R"(, "name": "Place )" +
                std::to_string(index) + R"(", "country": "Land"})";
    }
    return feed + "]";
}

class MapsTest : public FeedTest {
protected:
    MapsTest() {
        load(R"({"name": "Subject", "components": [
            {"type": "GenericJSONParser", "fileURL": "https://data.example/feed"},
            {"type": "LoadMapPointJSON", "parser": ".", "mercatorMap": "Flat", "sphereMap": "Globe",
             "loadOnEnable": true}],
          "children": [
            {"name": "Flat", "position": [5, 6, 7], "rotation": [0, 90, 0], "scale": [10, 1, 5], "components": [
                {"type": "MeshRenderer", "mesh": "plane"},
                {"type": "EarthMap", "mapType": "Mercator", "mapStageObject": ".",
                 "gpsPointStagepiece": {},
                 "regularPointStagepiece": {"position": [1, 1, 1], "rotation": [45, 0, 0]}}]},
            {"name": "Globe", "scale": [3, 3, 3], "components": [
                {"type": "MeshRenderer", "mesh": "cube"},
                {"type": "EarthMap", "mapStageObject": ".", "regularPointStagepiece": {}}]}]})");
    }

    EarthMap& map(const std::string& name) { return component<EarthMap>(name); }

    std::vector<Vec3> markersOn(const std::string& name) {
        std::vector<Vec3> positions;
        for (const auto& marker : object(name).children()) {
            positions.push_back(marker->transform().localPosition());
        }
        return positions;
    }
};

TEST_F(MapsTest, MarksTheFeedsPlacesOnBothMapsInTheFeedsOrder) {
    // The keys run backwards, so sorting them would change the order of the markers. A missing or
    // unreadable coordinate counts as 0, while the text "45" is read as a number.
    deliver(R"({"z": {"name": "Null Island"}, "y": {"lat": "45", "lng": "west"},
                "x": {"lat": 0, "lng": 90, "name": "Ridge", "country": "Ocean"}})");
    // The loading that begins with enabling has not run yet, even though the document is there.
    EXPECT_TRUE(markersOn("Flat").empty());
    run(0.1);

    // Longitude 90 is a quarter of the full turn and lies at -2.5, so the whole turn spans 10
    // units of the map's own space, whatever its scale.
    EXPECT_THAT(markersOn("Flat"),
                ElementsAre(isNear({0, 0, 0}), isNear({0, 0, -1.2184F}), isNear({-2.5F, 0, 0})));
    EXPECT_THAT(markersOn("Globe"), ElementsAre(isNear({-3, 0, 0}), isNear({-2.1249F, 2.1107F, 0}),
                                                isNear({0, 0, -3})));
    // The missing country leaves its place after the comma empty.
    EXPECT_EQ(object("Flat").child(0).name(), "Null Island, ");
    EXPECT_EQ(object("Flat").child(0).transform().localRotation(), kNoRotation);
    EXPECT_THAT(platform.log.infos, Contains("Added Merc point Ridge, Ocean Lat: 0 Long: 90"));
    EXPECT_THAT(platform.log.infos, Contains("Added Sphere point Ridge, Ocean Lat: 0 Long: 90"));

    component<LoadMapPointJSON>().LoadMapPointsJSON();
    // Clearing in the same frame also removes the markers just made. The globe is not cleared and
    // has 3 and 3, since loading adds to the markers already there.
    map("Flat").ClearRegularPoints();
    step();
    EXPECT_TRUE(markersOn("Flat").empty());
    EXPECT_TRUE(map("Flat").pointList().empty());
    EXPECT_EQ(map("Globe").pointList().size(), 6);
}

TEST_F(MapsTest, AFeedLoadedEveryFrameMakesNoMoreMarkersThanTheReaderAllowsAndSaysSoOnce) {
    deliver(places(5000));
    run(0.1);
    const std::size_t most = limitOf(Holding::Markers).most;
    for (int frame = 0; frame < 20; ++frame) {
        // Loading goes on with the limit reached, and neither a further warning nor a further
        // marker line may come of it.
        component<LoadMapPointJSON>().LoadMapPointsJSON();
        step();
    }
    // A marker of each map is one object.
    EXPECT_EQ(markersOn("Flat").size() + markersOn("Globe").size(), most);
    EXPECT_EQ(scene.shared<Holdings>().held(Holding::Markers), most);
    EXPECT_THAT(platform.log.warnings,
                ElementsAre(AllOf(HasSubstr("EarthMap on \""),
                                  HasSubstr("holds 2000 objects and components of map markers"))));
    EXPECT_EQ(platform.log.infos.size(), most + 2) << "a line for each marker made, and the sizes";

    // Clearing one map makes room, and a marker that goes another way leaves room too.
    map("Flat").ClearRegularPoints();
    // This marker is destroyed without the map being asked. The total can only return to the limit
    // if its place is given back as well.
    object("Globe").child(0).destroy();
    step();
    component<LoadMapPointJSON>().LoadMapPointsJSON();
    step();
    EXPECT_EQ(markersOn("Flat").size() + markersOn("Globe").size(), most);
    EXPECT_GT(markersOn("Flat").size(), most / 4);
    EXPECT_EQ(scene.shared<Holdings>().held(Holding::Markers), most);
}

TEST_F(MapsTest, AFeedOfTwoHundredPlacesRefreshedEachMinuteIsMarkedInFull) {
    deliver(places(200));
    run(0.1);
    // The rounds make 12,400 markers in all, far above the limit of 2000, while old and new ones
    // together are 800 at most. They fit only if cleared markers are counted out.
    for (int minute = 0; minute < 30; ++minute) {
        map("Flat").ClearRegularPoints();
        map("Globe").ClearRegularPoints();
        component<LoadMapPointJSON>().LoadMapPointsJSON();
        step(60, 1);
        ASSERT_EQ(markersOn("Flat").size(), 200) << minute;
        ASSERT_EQ(markersOn("Globe").size(), 200) << minute;
    }
    EXPECT_TRUE(platform.log.warnings.empty());
    EXPECT_EQ(platform.log.infos.size(), 2 + 31 * 400) << "the sizes, and each marker made";
}

TEST_F(MapsTest, AFlatMapLeavesOutThePolesWithAWarning) {
    // The Mercator projection runs to infinity at both poles, so only latitude 10 can be put on
    // the flat map.
    deliver(R"([{"lat": 90}, {"lat": -90}, {"lat": 10}])");
    run(0.1);
    EXPECT_EQ(markersOn("Flat").size(), 1);
    EXPECT_EQ(markersOn("Globe").size(), 3);
    EXPECT_THAT(platform.log.warnings,
                ElementsAre(HasSubstr("latitude 90"), HasSubstr("latitude -90")));
}

TEST_F(MapsTest, ThePositionMarkerStaysOnAMapThatHasBeenMoved) {
    map("Flat").UpdateGPSPoint({.longitude = 10});
    EXPECT_TRUE(markersOn("Flat").empty());

    map("Flat").EnableGPSPoint(true);
    map("Flat").EnableGPSPoint(false);
    // The marker is hidden but still follows the update, and it keeps its place beneath the map.
    map("Flat").UpdateGPSPoint({.longitude = 90});
    EXPECT_THAT(markersOn("Flat"), ElementsAre(isNear({-2.5F, 0, 0})));
    EXPECT_FALSE(object("GPS point").activeSelf());
}

TEST_F(MapsTest, AMapWithoutAMeshPutsEverythingAtItsCentre) {
    SceneObject& bare = load(R"({"name": "Bare", "components": [{"type": "EarthMap",
        "mapStageObject": ".", "regularPointStagepiece": {}}]})");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("has no mesh")));
    // Without a mesh there is no size to spread places over, so the marker is still made, at the
    // centre.
    bare.get<EarthMap>().AddRegularPointToMap({.latitude = 40, .longitude = 40}, "Somewhere");
    EXPECT_THAT(markersOn("Bare"), ElementsAre(isNear({0, 0, 0})));
}

}  // namespace
}  // namespace lumenstage
