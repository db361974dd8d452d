#pragma once

#include <memory>
#include <string>

#include "lumenstage/scene/events/event.h"
#include "lumenstage/scene/objects/component.h"
#include "lumenstage/scene/platform/volumetric.h"

namespace lumenstage {

/// The name of the enumerator.
std::string nameOf(VolumetricOpenResult result);

/// A stream of the host's volumetric video player, which draws it where this object stands. While
/// the component is disabled or its object inactive, the stream is hidden, and the notices that
/// come meanwhile are dropped: nobody on the object can hear them.
class VolumetricPlayer : public Component {
public:
    static void describe(ComponentType<VolumetricPlayer>& type);

    /// Starts opening `url` in place of the current stream.
    void open(bool autoPlay);
    /// The address that was last opened.
    const std::string& currentUrl() const { return currentUrl_; }
    /// Shares from 0 to 1.
    float downloaded() const { return stream_ ? stream_->downloaded() : 0; }
    float buffered() const { return stream_ ? stream_->buffered() : 0; }

    std::string url;

    Event<> opened;
    Event<VolumetricOpenResult> openFailed;
    Event<> ended;

private:
    void onEnable() override;
    void update() override;
    void lateUpdate() override;
    void onDisable() override { place(); }
    void place();

    std::unique_ptr<VolumetricStream> stream_;
    std::string currentUrl_;
    std::uint64_t placedRevision_ = 0;
};

}  // namespace lumenstage
