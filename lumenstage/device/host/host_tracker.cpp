/*
 * Checks the AR frames that the host hands in and passes them on at the pace of the runtime's own
 * frames. submit() stores a frame only if the whole of it is valid, and the latest one wins.
 * beginFrame() copies what is stored into current_, and uses it again if nothing new has come.
 * configure() tells the host which kind of session is wanted.
 */
#include "lumenstage/device/host/host_tracker.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

#include <glm/gtc/quaternion.hpp>

namespace lumenstage {
namespace {

void require(bool condition, const char* what) {
    if (!condition) {
        throw std::invalid_argument(std::string("The AR frame has a bad ") + what);
    }
}

/// The shortest text that reads back as the number.
std::string numberText(float number) {
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.begin(), text.end(), number).ptr;
    return {text.begin(), end};
}

bool allFinite(std::span<const float> numbers) {
    return std::ranges::all_of(numbers, [](float number) { return std::isfinite(number); });
}

Pose readPose(const lumenstage_pose& pose) {
    require(allFinite(pose.position) && allFinite(pose.rotation), "pose");
    // The host gives x, y, z, w, while glm's constructor takes w first.
    const auto [x, y, z, w] = pose.rotation;
    return {{pose.position[0], pose.position[1], pose.position[2]},
            glm::normalize(glm::quat(w, x, y, z))};
}

TrackedPlane readPlane(const lumenstage_plane& plane) {
    // The boundary is a list of x, y pairs, so three points are six floats. The null check has to
    // come first, because allFinite() reads the list.
    require(plane.boundary && plane.point_count >= 3 &&
                allFinite({plane.boundary, 2 * plane.point_count}),
            "plane boundary");
    TrackedPlane result{plane.id, readPose(plane.pose)};
    for (std::size_t point = 0; point < plane.point_count; ++point) {
        result.boundary.emplace_back(plane.boundary[2 * point], plane.boundary[2 * point + 1]);
    }
    return result;
}

}  // namespace

void HostTracker::submit(const lumenstage_ar_frame& frame) {
    const auto state = static_cast<TrackingState>(frame.tracking);
    const auto reason = static_cast<NotTrackingReason>(frame.not_tracking_reason);
    require(state >= TrackingState::None && state <= TrackingState::Tracking, "tracking state");
    require(reason >= NotTrackingReason::None && reason <= NotTrackingReason::CameraUnavailable,
            "not-tracking reason");
    // NaN fails both comparisons and is refused as well.
    require(frame.field_of_view > 0 && frame.field_of_view < 180, "field of view");
    // A null list is accepted with a count of 0 and gives an empty span.
    require(frame.planes || frame.plane_count == 0, "plane list");

    // Built aside, so that a bad plane, which throws, leaves submitted_ as it was.
    ArFrame read{.state = state,
                 .reason = reason,
                 .camera = readPose(frame.camera),
                 .fieldOfView = frame.field_of_view};
    for (const lumenstage_plane& plane : std::span(frame.planes, frame.plane_count)) {
        read.planes.push_back(readPlane(plane));
    }
    // A field of view in radians, which is below pi, makes a view of a few degrees: the world
    // looks many times too near. It is taken as it is, but said once.
    if (frame.field_of_view <= std::numbers::pi_v<float> &&
        !std::exchange(saidFieldOfView_, true)) {
        host_.warning("The AR frame's field of view is " + numberText(frame.field_of_view) +
                      " degree" + (frame.field_of_view == 1 ? "" : "s") +
                      ", which no camera has: give it in degrees, not radians");
    }
    submitted_ = std::move(read);
}

void HostTracker::beginFrame(bool hasCameraImage) {
    if (!enabled_) {
        // Clears the whole frame, so that no camera pose or planes linger while AR is off.
        current_ = {};
        return;
    }
    current_.state = submitted_.state;
    current_.reason = submitted_.reason;
    current_.showsCameraImage = hasCameraImage;
    current_.camera = submitted_.camera;
    current_.fieldOfView = submitted_.fieldOfView;
    // The list is copied only when it differs. While plane detection is off, the planes found
    // before stay in current_.
    if (detectsPlanes_ && current_.planes != submitted_.planes) {
        current_.planes = submitted_.planes;
    }
}

void HostTracker::configure(bool enabled, bool detectsPlanes) {
    // Plane detection counts only in an enabled session, so (false, true) and (false, false) are
    // the same, and the host is not called for a change between them.
    const auto before = std::pair(enabled_, enabled_ && detectsPlanes_);
    const auto after = std::pair(enabled, enabled && detectsPlanes);
    enabled_ = enabled;
    detectsPlanes_ = detectsPlanes;
    if (after != before) {
        host_.call(&lumenstage_host::configure_ar_session, after.first, after.second);
    }
}

}  // namespace lumenstage
