#pragma once

#include "lumenstage/device/host/host_link.h"
#include "lumenstage/scene/platform/ar_tracker.h"

namespace lumenstage {

/// The host's AR session. What the host submits shows from the next frame on, so that all
/// components of one frame see one world.
class HostTracker final : public ArTracker {
public:
    explicit HostTracker(HostLink& host) : host_(host) {}

    const ArFrame& frame() const override { return current_; }
    void setEnabled(bool enabled) override { configure(enabled, detectsPlanes_); }
    void setPlaneDetection(bool enabled) override { configure(enabled_, enabled); }

    /// Throws std::invalid_argument, and keeps the previous frame, if a value is out of range.
    void submit(const lumenstage_ar_frame& frame);
    void beginFrame(bool hasCameraImage);

private:
    void configure(bool enabled, bool detectsPlanes);

    HostLink& host_;
    bool enabled_ = false;
    bool detectsPlanes_ = false;
    bool saidFieldOfView_ = false;
    ArFrame submitted_;
    ArFrame current_;
};

}  // namespace lumenstage
