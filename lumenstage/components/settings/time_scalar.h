#pragma once

#include <vector>

#include "lumenstage/scene/objects/component.h"

namespace lumenstage {

class AudioSource;

/// In every frame, sets the scene's time scale and the pitch of its audio sources. It looks for new
/// sources every two seconds of game time.
class TimeScalar : public Component {
public:
    static void describe(ComponentType<TimeScalar>& type);

    float mySliderFloat = 1;

private:
    void start() override;
    void update() override;
    Task refreshSources();

    std::vector<Handle<AudioSource>> sources_;
};

}  // namespace lumenstage
