#pragma once

#include "lumenstage/components/feeds/generic_json_parser.h"
#include "lumenstage/components/maps/earth_map.h"

namespace lumenstage {

/// Marks on a flat map and a globe the places of a feed: a list, or a record, of
/// `{"lat", "lng", "name", "country"}`.
class LoadMapPointJSON : public Component {
public:
    /// The rest of a longer feed is left out with a warning, since each place becomes objects.
    static constexpr std::size_t kMaxPoints = 5000;

    static void describe(ComponentType<LoadMapPointJSON>& type);

    /// Adds to the markers that the maps have already.
    void LoadMapPointsJSON();

    Handle<GenericJSONParser> parser;
    /// Either may be left empty.
    Handle<EarthMap> mercatorMap;
    Handle<EarthMap> sphereMap;
    bool loadOnEnable = false;

private:
    void onEnable() override;
    void addPoints(const FeedNode& document);
    void addPoint(const LLAPoint& point, const Handle<EarthMap>& map, const std::string& mapName);
};

}  // namespace lumenstage
