#pragma once

#include <string>

#include "lumenstage/components/events/nc_event.h"
#include "lumenstage/scene/media/volumetric_player.h"

namespace lumenstage {

class Image;
class Text;

/// Opens the volumetric player of its object and, while it is enabled, turns the player's notices
/// into events and keeps two progress bars filled.
class PLRGHologramAdapter : public Component {
public:
    static void describe(ComponentType<PLRGHologramAdapter>& type);

    void OpenAndPlayWhenReady() { holoObj_->open(true); }
    void Open() { holoObj_->open(false); }
    void OnOpenEvent(const std::string& url);

    /// Opens and plays when the component starts.
    bool shouldAsyncAutoPlay = true;
    NCEvent openEvent;
    NCEvent errorOpeningEvent;
    NCEvent endOfStreamEvent;
    /// This and each of the bars may be left empty.
    Handle<Text> errorOpeningReason;
    /// Read at each enable.
    float fillBarRoutineIntervalSecs = 0.25F;
    Handle<Image> percentageDownloadedFillBar;
    Handle<Image> percentageBufferedFillBar;

private:
    void wake() override;
    void onEnable() override;
    void start() override;
    void onDisable() override;
    void OnOpenAsyncErrorEvent(VolumetricOpenResult reason);
    void OnEndOfStreamEvent();
    Task fillBars(float interval);

    Handle<VolumetricPlayer> holoObj_;
    ListenerId opened_{};
    ListenerId openFailed_{};
    ListenerId ended_{};
};

}  // namespace lumenstage
