/*
 * Changes a text in two steps: Transition() stores the new text and sets the animator's trigger,
 * and SwitchText() later copies it to the display. A second Transition() before that copy
 * overwrites the stored text, so the earlier one is skipped.
 */
#include "lumenstage/components/text/transitioning_text.h"

#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {

void TransitioningText::describe(ComponentType<TransitioningText>& type) {
    type.field("newText", &TransitioningText::newText)
        .field("textDisplay", &TransitioningText::textDisplay)
        .field("audioSource", &TransitioningText::audioSource)
        .operation("Transition", &TransitioningText::Transition)
        .operation("SwitchText", &TransitioningText::SwitchText);
}

void TransitioningText::Transition(const std::string& s) {
    newText = s;
    // Looked up on first use, and again if the handle has become empty.
    if (!anim_) {
        anim_ = object().find<Animator>();
    }
    if (!anim_) {
        scene().log().warning("Attach a Animator to this object to use a text transition.");
    }
    required(anim_, "the transition's animator").setTrigger("Transition");
}

}  // namespace lumenstage
