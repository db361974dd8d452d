/*
 * Turns the host's text message about the mute switch into a bool event, and describes the fields
 * and operations that scenes can bind to.
 */
#include "lumenstage/components/sound/mute_switch.h"

#include "lumenstage/scene/letter_case.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {

void MuteSwitchDetector::describe(ComponentType<MuteSwitchDetector>& type) {
    type.field("onMuteSwitchChanged", &MuteSwitchDetector::onMuteSwitchChanged)
        .ignored("EditorMuteSwitch")
        .ignored("oldBool")
        .operation("OnMuteStateChanged", &MuteSwitchDetector::OnMuteStateChanged);
}

void MuteSwitchDetector::OnMuteStateChanged(const std::string& state) const {
    // Any other text throws before the event is invoked, so listeners hear nothing of it.
    if (!isWordInAnyCase(state, "true") && !isWordInAnyCase(state, "false")) {
        throw SceneError("\"" + state + "\" is not a state of the mute switch");
    }
    // Past the check the text is one of two words, so whatever is not "true" means false.
    onMuteSwitchChanged.invoke(isWordInAnyCase(state, "true"));
}

void SceneMuter::describe(ComponentType<SceneMuter>& type) {
    type.field("detector", &SceneMuter::detector)
        .field("parent", &SceneMuter::parent)
        .field("SoundOnObject", &SceneMuter::SoundOnObject)
        .field("SoundOffObject", &SceneMuter::SoundOffObject)
        .operation("setListenerStatus", &SceneMuter::setListenerStatus)
        .operation("OnMuteSwitchChanged", &SceneMuter::OnMuteSwitchChanged);
}

}  // namespace lumenstage
