#pragma once

#include <deque>
#include <map>

#include "lumenstage/device/host/host_link.h"
#include "lumenstage/scene/platform/volumetric.h"

namespace lumenstage {

/// The host's volumetric player. What the host says about a closed stream is ignored.
class HostVolumetrics final : public Volumetrics {
public:
    explicit HostVolumetrics(HostLink& host) : host_(host) {}

    std::unique_ptr<VolumetricStream> open(const std::string& url, bool autoPlay) override;

    /// Throws std::invalid_argument for a notice or a reason that does not exist.
    void notify(std::uint64_t stream, int notice, int reason);
    void setProgress(std::uint64_t stream, float downloaded, float buffered);

private:
    class Stream;

    struct Reports {
        std::deque<VolumetricNotice> notices;
        float downloaded = 0;
        float buffered = 0;
    };

    HostLink& host_;
    std::uint64_t lastStream_ = 0;
    std::map<std::uint64_t, Reports> reports_;
};

}  // namespace lumenstage
