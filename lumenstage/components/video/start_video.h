#pragma once

#include <string>

#include "lumenstage/scene/media/video_player.h"

namespace lumenstage {

/// Points the video player of its object at a file that ships with the app.
class StartVideo : public Component {
public:
    static void describe(ComponentType<StartVideo>& type);

    bool playOnEnable = false;
    /// A path inside the folder of packaged files. It is read once, when the object wakes.
    std::string filenameInShipAssets;

private:
    void wake() override;
    void onEnable() override;

    Handle<VideoPlayer> player_;
};

}  // namespace lumenstage
