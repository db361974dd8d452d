#pragma once

#include <cstdint>
#include <vector>

#include "lumenstage/scene/math/geometry.h"

namespace lumenstage {

enum class TrackingState { None, Limited, Tracking };

enum class NotTrackingReason : std::int32_t {
    None = 0,
    Initializing = 1,
    Relocalizing = 2,
    InsufficientLight = 3,
    InsufficientFeatures = 4,
    ExcessiveMotion = 5,
    Unsupported = 6,
    CameraUnavailable = 7,
};

struct TrackedPlane {
    /// The same for as long as the plane is tracked.
    std::uint64_t id = 0;
    /// The plane's centre; its own y axis is the normal.
    Pose pose;
    /// A convex outline of at least three points (x, z) in the plane's own space, either way round.
    std::vector<glm::vec2> boundary;

    bool operator==(const TrackedPlane&) const = default;
};

/// What the host's AR session last reported.
struct ArFrame {
    TrackingState state = TrackingState::None;
    NotTrackingReason reason = NotTrackingReason::None;
    /// Whether the camera's image is being drawn behind the scene.
    bool showsCameraImage = false;
    Pose camera;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    std::vector<TrackedPlane> planes;
};

/// The host's AR session. It starts switched off, and with plane detection off.
class ArTracker {
public:
    virtual ~ArTracker() = default;

    /// Changes only between frames; empty while the session is off.
    virtual const ArFrame& frame() const = 0;

    virtual void setEnabled(bool enabled) = 0;
    /// Planes that have been found stay in the frame when detection is switched off.
    virtual void setPlaneDetection(bool enabled) = 0;
};

}  // namespace lumenstage
