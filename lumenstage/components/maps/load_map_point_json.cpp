/*
 * Reads places from a parsed feed and puts each one on up to two maps. Loading hands the parser a
 * callback, which receives the document and walks through its members in order. Each member
 * becomes one point, offered first to the flat map and then to the globe, and each map decides for
 * itself whether it takes it.
 */
#include "lumenstage/components/maps/load_map_point_json.h"

#include <algorithm>
#include <span>

#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/component_type.h"
#include "lumenstage/utilities/number_text.h"

namespace lumenstage {
namespace {

// Never fails: a missing or unreadable number becomes 0, so a place without both coordinates lands
// at latitude 0, longitude 0. The comma is always written, so a name of "Oslo" without a country
// gives the title "Oslo, ". Altitude keeps its default of 0.
LLAPoint pointFrom(const FeedNode& place) {
    const auto text = [&](std::string_view key) {
        const FeedNode* member = place.find(key);
        return member ? member->text : std::string();
    };
    return {.latitude = parseNumber(text("lat")).value_or(0),
            .longitude = parseNumber(text("lng")).value_or(0),
            .title = text("name") + ", " + text("country")};
}

}  // namespace

void LoadMapPointJSON::describe(ComponentType<LoadMapPointJSON>& type) {
    type.field("parser", &LoadMapPointJSON::parser)
        .field("mercatorMap", &LoadMapPointJSON::mercatorMap)
        .field("sphereMap", &LoadMapPointJSON::sphereMap)
        .field("loadOnEnable", &LoadMapPointJSON::loadOnEnable)
        .operation("LoadMapPointsJSON", &LoadMapPointJSON::LoadMapPointsJSON);
}

void LoadMapPointJSON::LoadMapPointsJSON() {
    parser->GetFormattedData(
        [self = Handle(this)](const FeedNode& document) { self->addPoints(document); });
}

void LoadMapPointJSON::onEnable() {
    // Every enabling loads again, and addPoints does not look for duplicates, so the same places
    // can be marked twice.
    if (loadOnEnable) {
        LoadMapPointsJSON();
    }
}

void LoadMapPointJSON::addPoints(const FeedNode& document) {
    const std::span places(document.members);
    if (places.size() > kMaxPoints) {
        scene().log().warning("Only the first " + std::to_string(kMaxPoints) +
                              " places of the feed are put on the map");
    }
    // A span's first() must not ask for more than it holds, hence the minimum: 5200 places give
    // 5000 rounds, and 3 give 3.
    for (const FeedNode& place : places.first(std::min(places.size(), kMaxPoints))) {
        const LLAPoint point = pointFrom(place);
        addPoint(point, mercatorMap, "Merc");
        addPoint(point, sphereMap, "Sphere");
    }
}

void LoadMapPointJSON::addPoint(const LLAPoint& point, const Handle<EarthMap>& map,
                                const std::string& mapName) {
    // An empty map handle is skipped silently. The log line appears only for a marker that was
    // really made.
    if (map && map->AddRegularPointToMap(point, point.title)) {
        scene().log().info("Added " + mapName + " point " + point.title +
                           " Lat: " + shortestText(point.latitude) +
                           " Long: " + shortestText(point.longitude));
    }
}

}  // namespace lumenstage
