/*
 * Applies one number as both time scale and audio pitch in each update, using a list of sources
 * that a task rebuilds.
 */
#include "lumenstage/components/settings/time_scalar.h"

#include "lumenstage/scene/media/audio_source.h"
#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {

void TimeScalar::describe(ComponentType<TimeScalar>& type) {
    type.field("mySliderFloat", &TimeScalar::mySliderFloat);
}

void TimeScalar::start() {
    startTask(refreshSources());
}

void TimeScalar::update() {
    scene().clock().setTimeScale(mySliderFloat);
    for (const Handle<AudioSource>& source : sources_) {
        // The list can be up to one interval old, so a source may have gone since.
        if (source) {
            source->setPitch(mySliderFloat);
        }
    }
}

Task TimeScalar::refreshSources() {
    constexpr float kInterval = 2;
    while (true) {
        // Starting afresh drops sources that have gone or been disabled.
        sources_.clear();
        scene().forEachEnabled<AudioSource>(
            [this](AudioSource& source) { sources_.emplace_back(source); });
        co_await waitSeconds(kInterval);
    }
}

}  // namespace lumenstage
