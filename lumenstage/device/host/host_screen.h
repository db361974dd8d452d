#pragma once

#include "lumenstage/device/host/host_link.h"
#include "lumenstage/scene/platform/screen.h"

namespace lumenstage {

/// Knows the measures of the runtime's item, and passes wishes about the screen on to the host.
class HostScreen final : public Screen {
public:
    explicit HostScreen(HostLink& host) : host_(host) {}

    glm::ivec2 size() const override { return size_; }
    float dotsPerInch() const override { return dotsPerInch_; }

    void keepAwake() override;
    void setOrientation(ScreenOrientation orientation) override;
    void setAutomaticRotation(AutomaticRotation rotation) override;

    void setMeasures(glm::ivec2 size, float dotsPerInch);

private:
    HostLink& host_;
    glm::ivec2 size_{1};
    float dotsPerInch_ = 160;
    lumenstage_screen wishes_{.rotates_to_portrait = true, .rotates_to_landscape = true};
};

}  // namespace lumenstage
