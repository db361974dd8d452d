/*
 * Places markers on a map by turning latitude, longitude and altitude into positions scaled to the
 * map's mesh. Waking measures the mesh, and every later placement depends on those bounds. Regular
 * markers are kept in a list whose parts are matched by a share of a common limit, so the list and
 * the share have to change together. The GPS marker is kept apart from both.
 */
#include "lumenstage/components/maps/earth_map.h"

#include <utility>

#include "lumenstage/scene/bundles/object_template.h"
#include "lumenstage/scene/drawing/renderers.h"
#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/component_type.h"
#include "lumenstage/utilities/geo_tools.h"
#include "lumenstage/utilities/mesh_tools.h"
#include "lumenstage/utilities/number_text.h"

namespace lumenstage {

void EarthMap::describe(ComponentType<EarthMap>& type) {
    type.field("mapType", &EarthMap::mapType)
        .field("gpsPointStagepiece", &EarthMap::gpsPointStagepiece)
        .field("regularPointStagepiece", &EarthMap::regularPointStagepiece)
        .field("mapStageObject", &EarthMap::mapStageObject)
        .operation("ClearRegularPoints", &EarthMap::ClearRegularPoints)
        .operation("EnableGPSPoint", &EarthMap::EnableGPSPoint);
}

bool EarthMap::AddRegularPointToMap(const LLAPoint& position, const std::string& title) {
    const ObjectTemplate& marker = required(regularPointStagepiece, "regularPointStagepiece");
    const std::optional<Vec3> place = positionOf(position);
    if (!place) {
        return false;
    }
    share_.takeFor(Holding::Markers, *this);
    forgetGoneMarkers();
    // The share grows before anything is built, so a refusal leaves neither an object nor a list
    // entry behind. A place without a position has already returned by now and costs nothing.
    if (!share_.grow(marker.partCount())) {
        return false;
    }
    pointList_.push_back({makeMarker(marker, *place, title), marker.partCount()});
    return true;
}

void EarthMap::ClearRegularPoints() {
    // The list is emptied before the first destroy(), so code that runs during the destruction and
    // touches pointList_ cannot disturb this loop. Markers that went some other way have an empty
    // handle and are skipped.
    for (const Marker& marker : std::exchange(pointList_, {})) {
        if (marker.object) {
            marker.object->destroy();
        }
    }
    share_.resize(0);
}

void EarthMap::EnableGPSPoint(bool enable) {
    // Made even when the first call is to hide it. It sits at the map's origin until
    // UpdateGPSPoint moves it, and it is not counted in share_.
    if (!gpsPoint_) {
        gpsPoint_ =
            makeMarker(required(gpsPointStagepiece, "gpsPointStagepiece"), Vec3(0), "GPS point");
    }
    gpsPoint_->setActive(enable);
}

void EarthMap::UpdateGPSPoint(const LLAPoint& userLocation) {
    // A location without a place leaves the marker where it was.
    if (const auto place = gpsPoint_ ? positionOf(userLocation) : std::nullopt) {
        gpsPoint_->transform().setLocalPosition(*place);
    }
}

void EarthMap::wake() {
    const auto* renderer = mapStageObject->find<MeshRenderer>();
    if (!renderer || !renderer->mesh) {
        throw SceneError("The map object " + mapStageObject->name() + " has no mesh");
    }
    mapBounds_ = MeshTools::GetActualMeshBounds(*mapStageObject);
    scene().log().info("Map size: " + shortestText(mapBounds_.x) + ", " +
                       shortestText(mapBounds_.y) + ", " + shortestText(mapBounds_.z));
    if (mapType == MapType::Spherical) {
        // Brings earth-centred metres to map units: with mapBounds_.x at 1, a point on the equator
        // at altitude 0 lands 1 unit from the centre. A flat map leaves the scale at 0 and does
        // not use it.
        sphereRadiusScale_ = static_cast<float>(mapBounds_.x / GeoTools::wgs84SemiMajorAxis);
    }
}

std::optional<Vec3> EarthMap::positionOf(const LLAPoint& point) const {
    std::optional<Vec3> place;
    if (mapType == MapType::Spherical) {
        place = GeoTools::geoToEcef(point.latitude, point.longitude, point.altitude) *
                sphereRadiusScale_;
    } else if (std::abs(point.latitude) < 90) {
        // Mercator runs to infinity at the poles, hence the strict bound above, which a NaN
        // latitude fails too. The result is then moved from a corner origin to the centre, with x
        // mirrored: for bounds of 10 by 4, a flat point (7.5, 3) becomes x = 5 - 7.5 = -2.5 and z
        // = (3 - 2) * 2 = 2.
        const Vec2 flat = GeoTools::LatLonToWorldMercator(mapBounds_.x, mapBounds_.z,
                                                          point.latitude, point.longitude);
        place = Vec3(mapBounds_.x * 0.5F - flat.x, 0, (flat.y - mapBounds_.z * 0.5F) * 2);
    }
    if (place && isFinite(*place)) {
        return place;
    }
    scene().log().warning("The map " + object().name() + " has no place for latitude " +
                          shortestText(point.latitude) + ", longitude " +
                          shortestText(point.longitude));
    return std::nullopt;
}

void EarthMap::forgetGoneMarkers() {
    // The first call in a frame stores the frame number and goes on, and later ones return here.
    // Adding thousands of points in one frame therefore scans the list once, not once for each
    // point.
    if (std::exchange(frameOfLastCount_, clock().frame()) == clock().frame()) {
        return;
    }
    std::size_t parts = 0;
    std::erase_if(pointList_, [&](const Marker& marker) {
        parts += marker.object ? marker.parts : 0;
        return !marker.object;
    });
    // The share is set to the fresh total instead of being lowered step by step: of three markers
    // with 4 parts each, one of them gone, 8 remain.
    share_.resize(parts);
}

SceneObject& EarthMap::makeMarker(const ObjectTemplate& marker, Vec3 position,
                                  const std::string& title) {
    // Name, position and rotation are set while the object is still outside the scene. Ownership
    // then passes to the scene, so callers get only a reference.
    std::unique_ptr<SceneObject> made = marker.build();
    made->setName(title);
    made->transform().setLocalPosition(position);
    made->transform().setLocalRotation(kNoRotation);
    return scene().add(std::move(made), &*mapStageObject);
}

}  // namespace lumenstage
