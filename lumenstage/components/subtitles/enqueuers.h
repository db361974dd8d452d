#pragma once

#include <memory>
#include <string>
#include <vector>

#include "lumenstage/components/text/text_transition.h"
#include "lumenstage/components/text/text_transition_v2.h"
#include "lumenstage/scene/animation/state_behaviour.h"

namespace lumenstage {

/// Hands a clip and its timed lines to a TextTransitionV2.
class AudioSubtitleEnqueuerV2 : public Component {
public:
    static void describe(ComponentType<AudioSubtitleEnqueuerV2>& type);

    void EnqueueClips() const { textTransitioner->EnqueueSubtitles(audioClip, titles); }
    void ReplaceClips() const;
    /// Writes the lines into the export folder. A name that leaves it is refused; any failure is
    /// logged.
    void SaveToJson(const std::string& fileName) const;

    /// The author's note of where the lines come from.
    std::string subtitleGroupName;
    Handle<TextTransitionV2> textTransitioner;
    std::shared_ptr<Sound> audioClip;
    Subtitles titles;
    bool saveJsonToFile = false;
    std::string saveJsonFilename;

private:
    void wake() override;
    void readTitles(const Reader& list);
};

/// Lets events queue lines for TextTransition.
class ActionEnqueuer : public Component {
public:
    struct ActionClipAndSubtitle : ClipAndSubtitle {
        static void describe(RecordType<ActionClipAndSubtitle>& type);

        /// Receives the line's trigger.
        Handle<Animator> animatorInstance;
    };

    static void describe(ComponentType<ActionEnqueuer>& type);

    void EnqueueClips();
    void ReplaceClips();
    void EnqueueClip(int index);

    std::vector<ActionClipAndSubtitle> clips;
};

/// Queues lines for TextTransition when its state is entered. Their triggers go to that animator.
class SubtitleEnqueuerBehavior : public StateBehaviour {
public:
    static void describe(ComponentType<SubtitleEnqueuerBehavior>& type);

    void onStateEnter(Animator& animator, const StateInfo& state, int layer) override;

    std::vector<ClipAndSubtitle> clips;
};

}  // namespace lumenstage
