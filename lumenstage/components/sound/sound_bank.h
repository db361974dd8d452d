#pragma once

#include <map>
#include <vector>

#include "lumenstage/scene/media/audio_source.h"
#include "lumenstage/scene/types/value.h"

namespace lumenstage {

/// Plays, stops and fades audio sources by their place in a list. A source has at most one running
/// fade, the newest.
class SoundBank : public Component {
public:
    static constexpr float DEFAULT_FADE_TIME = 2;

    static void describe(ComponentType<SoundBank>& type);

    void PlaySound(int index);
    void StopSound(int index);
    void FadeInSound(int index);
    /// The event's whole number is the index, and its real number the time in seconds.
    void FadeInSound(const AnimationEvent& event);
    /// Starts from full volume, whatever the volume was.
    void FadeOutSound(int index);
    void FadeOutSound(const AnimationEvent& event);

    std::vector<Handle<AudioSource>> audioSources;

private:
    void startFade(const AnimationEvent& event, Task (*fade)(Handle<AudioSource>, float));

    std::map<int, TaskHandle> activeRoutines_;
};

}  // namespace lumenstage
