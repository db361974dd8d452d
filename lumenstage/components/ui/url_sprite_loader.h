#pragma once

#include <string>

#include "lumenstage/components/base/nc_stage_behaviour.h"
#include "lumenstage/scene/canvas/graphics.h"

namespace lumenstage {

/// Downloads the picture of its object's image. Of several loads, the last to finish counts.
class URLSpriteLoader : public NCStageBehaviour {
public:
    static void describe(ComponentType<URLSpriteLoader>& type);
    std::string GetComments() const override;

    void LoadImageFromURL();
    /// Also activates the object.
    void LoadImageFromURL(std::string url);

    std::string URL;
    bool loadOnStart = false;
    bool transparentUntilLoaded = true;
    bool WasLoadedAtLeastOnce = false;

private:
    void start() override;
    Task load();
    void show(std::shared_ptr<Texture> texture);
    void logFailure(const std::string& reason) const;

    Color startingColor_{1};
    Handle<Image> image_;
};

}  // namespace lumenstage
