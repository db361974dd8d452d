#pragma once

#include <string>

#include "lumenstage/scene/animation/animator.h"
#include "lumenstage/scene/canvas/graphics.h"
#include "lumenstage/scene/media/audio_source.h"

namespace lumenstage {

/// What the two subtitle displays share. Transition() sets the trigger "Transition" of the object's
/// animator, whose animation calls SwitchText() when the old text is out of sight.
class TransitioningText : public Component {
public:
    static void describe(ComponentType<TransitioningText>& type);

    /// Throws MissingObjectError if the object has no animator.
    virtual void Transition(const std::string& s);
    void SwitchText() { textDisplay->text = newText; }

    std::string newText;
    Handle<Text> textDisplay;
    Handle<AudioSource> audioSource;

protected:
    TransitioningText() = default;

private:
    Handle<Animator> anim_;
};

}  // namespace lumenstage
