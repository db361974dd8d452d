#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lumenstage/components/maps/lla_point.h"
#include "lumenstage/scene/bundles/holdings.h"
#include "lumenstage/scene/objects/scene_object.h"

namespace lumenstage {

class ObjectTemplate;

/// Puts markers on a flat map or a globe, as children of the map's object. A place that the map
/// cannot show, such as a pole on a flat one, is left out with a warning.
///
/// The objects and components of the regular markers count against `Holding::Markers` while they
/// live. Past that limit no more are made: those already there are the first places of the feed.
class EarthMap : public Component {
public:
    enum class MapType { Spherical, Mercator };
    friend auto namesOf(MapType /*type*/) { return std::array{"Spherical", "Mercator"}; }

    struct Marker {
        Handle<SceneObject> object;
        /// Its objects and components.
        std::size_t parts = 0;
    };

    static void describe(ComponentType<EarthMap>& type);

    /// Whether it made the marker.
    bool AddRegularPointToMap(const LLAPoint& position, const std::string& title);
    void ClearRegularPoints();
    /// Shows or hides the marker of the device's position, which is made on first use.
    void EnableGPSPoint(bool enable);
    /// Does nothing on a map without that marker.
    void UpdateGPSPoint(const LLAPoint& userLocation);

    /// Without those that have gone since the last marker was added.
    const std::vector<Marker>& pointList() const { return pointList_; }

    MapType mapType = MapType::Spherical;
    std::shared_ptr<ObjectTemplate> gpsPointStagepiece;
    std::shared_ptr<ObjectTemplate> regularPointStagepiece;
    /// Its mesh is measured once, when the map wakes.
    Handle<SceneObject> mapStageObject;

private:
    void wake() override;
    std::optional<Vec3> positionOf(const LLAPoint& point) const;
    SceneObject& makeMarker(const ObjectTemplate& marker, Vec3 position, const std::string& title);
    /// Forgets the markers that have gone some other way, once a frame at most.
    void forgetGoneMarkers();

    Vec3 mapBounds_{0};
    /// Map units for each metre of the earth.
    float sphereRadiusScale_ = 0;
    std::vector<Marker> pointList_;
    /// Of the reader's marker parts, as many as the markers of pointList_ have.
    Share share_;
    std::uint64_t frameOfLastCount_ = 0;
    Handle<SceneObject> gpsPoint_;
};

}  // namespace lumenstage
