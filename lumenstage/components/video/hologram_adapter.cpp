#include "lumenstage/components/video/hologram_adapter.h"

#include "lumenstage/scene/canvas/graphics.h"
#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {
namespace {

constexpr char kBarTask[] = "FillBarFillerCotask";

}  // namespace

void PLRGHologramAdapter::describe(ComponentType<PLRGHologramAdapter>& type) {
    using Self = PLRGHologramAdapter;
    type.field("shouldAsyncAutoPlay", &Self::shouldAsyncAutoPlay)
        .field("openEvent", &Self::openEvent)
        .field("errorOpeningEvent", &Self::errorOpeningEvent)
        .field("endOfStreamEvent", &Self::endOfStreamEvent)
        .field("errorOpeningReason", &Self::errorOpeningReason)
        .field("fillBarRoutineIntervalSecs", &Self::fillBarRoutineIntervalSecs)
        .field("percentageDownloadedFillBar", &Self::percentageDownloadedFillBar)
        .field("percentageBufferedFillBar", &Self::percentageBufferedFillBar)
        .operation("OpenAndPlayWhenReady", &Self::OpenAndPlayWhenReady)
        .operation("Open", &Self::Open)
        .operation("OnOpenEvent", &Self::OnOpenEvent);
}

void PLRGHologramAdapter::OnOpenEvent(const std::string& url) {
    scene().log().info("Hologram opened: " + url);
    openEvent.Complete();
}

void PLRGHologramAdapter::wake() {
    holoObj_ = object().get<VolumetricPlayer>();
}

void PLRGHologramAdapter::onEnable() {
    opened_ = holoObj_->opened.addListener(*this, [this] { OnOpenEvent(holoObj_->currentUrl()); });
    openFailed_ = holoObj_->openFailed.addListener(
        *this, [this](VolumetricOpenResult reason) { OnOpenAsyncErrorEvent(reason); });
    ended_ = holoObj_->ended.addListener(*this, [this] { OnEndOfStreamEvent(); });
    startTask(fillBars(fillBarRoutineIntervalSecs), kBarTask);
}

void PLRGHologramAdapter::start() {
    if (shouldAsyncAutoPlay) {
        OpenAndPlayWhenReady();
    }
}

void PLRGHologramAdapter::onDisable() {
    if (holoObj_) {
        holoObj_->opened.removeListener(opened_);
        holoObj_->openFailed.removeListener(openFailed_);
        holoObj_->ended.removeListener(ended_);
    }
    stopTasks(kBarTask);
}

void PLRGHologramAdapter::OnOpenAsyncErrorEvent(VolumetricOpenResult reason) {
    scene().log().info("OnOpenAsyncErrorEvent: URL: " + holoObj_->currentUrl() +
                       " Reason: " + nameOf(reason));
    errorOpeningEvent.Complete();
    if (errorOpeningReason) {
        errorOpeningReason->text = nameOf(reason);
    }
}

void PLRGHologramAdapter::OnEndOfStreamEvent() {
    scene().log().info("Hologram ended: " + holoObj_->currentUrl());
    endOfStreamEvent.Complete();
}

Task PLRGHologramAdapter::fillBars(float interval) {
    while (percentageDownloadedFillBar || percentageBufferedFillBar) {
        if (percentageDownloadedFillBar) {
            percentageDownloadedFillBar->fillAmount = holoObj_->downloaded();
        }
        if (percentageBufferedFillBar) {
            percentageBufferedFillBar->fillAmount = holoObj_->buffered();
        }
        co_await waitSeconds(interval);
    }
}

}  // namespace lumenstage
