#include "lumenstage/components/video/start_video.h"

#include "lumenstage/scene/platform/application.h"
#include "lumenstage/scene/platform/platform.h"
#include "lumenstage/scene/platform/relative_path.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {

void StartVideo::describe(ComponentType<StartVideo>& type) {
    type.field("playOnEnable", &StartVideo::playOnEnable)
        .field("filenameInShipAssets", &StartVideo::filenameInShipAssets);
}

void StartVideo::wake() {
    player_ = object().get<VideoPlayer>();
    if (!staysInsideFolder(filenameInShipAssets)) {
        throw SceneError("\"" + filenameInShipAssets + "\" does not name a packaged file");
    }
    const std::string& folder = platform().application.facts().packagedFilesFolder;
    player_->source = folder + (folder.ends_with('/') ? "" : "/") + filenameInShipAssets;
}

void StartVideo::onEnable() {
    if (playOnEnable) {
        player_->Play();
    }
}

}  // namespace lumenstage
