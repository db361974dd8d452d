#include "lumenstage/components/ui/url_sprite_loader.h"

#include <utility>

#include "lumenstage/scene/platform/http.h"
#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {

void URLSpriteLoader::describe(ComponentType<URLSpriteLoader>& type) {
    type.field("URL", &URLSpriteLoader::URL)
        .field("loadOnStart", &URLSpriteLoader::loadOnStart)
        .field("transparentUntilLoaded", &URLSpriteLoader::transparentUntilLoaded)
        .overload<>("LoadImageFromURL", &URLSpriteLoader::LoadImageFromURL)
        .overload<std::string>("LoadImageFromURL", &URLSpriteLoader::LoadImageFromURL);
}

std::string URLSpriteLoader::GetComments() const {
    return "Can be set up to load an image from a remote URL, lessening the up-front asset bundle "
           "download size. It's recommended these are added at the end of the development process. "
           "If you're clever, you can set downloads to occur right before the image is to display. "
           "Can be paired With JSON ImageSelector.";
}

void URLSpriteLoader::LoadImageFromURL() {
    startTask(load());
}

void URLSpriteLoader::LoadImageFromURL(std::string url) {
    URL = std::move(url);
    // First, since no task starts on an inactive object.
    object().setActive(true);
    LoadImageFromURL();
}

void URLSpriteLoader::start() {
    image_ = object().find<Image>();
    if (loadOnStart) {
        LoadImageFromURL();
    }
    if (transparentUntilLoaded) {
        startingColor_ = std::exchange(required(image_, "the image to load into").color, Color(0));
    }
}

Task URLSpriteLoader::load() {
    const auto request = platform().http.get(URL, kPictureDownloadLimit);
    co_await waitUntil([&] { return request->isDone(); });
    if (request->hasFailed()) {
        logFailure(request->error());
        co_return;
    }
    try {
        show(std::make_shared<Texture>(platform().pictures.decode(request->body())));
    } catch (const std::runtime_error& brokenPicture) {
        logFailure(brokenPicture.what());
    }
}

void URLSpriteLoader::show(std::shared_ptr<Texture> texture) {
    if (!image_) {
        scene().log().warning("Bad texture on " + object().name());
        return;
    }
    image_->sprite = Sprite::covering(std::move(texture), Vec2(0));
    if (transparentUntilLoaded) {
        image_->color = startingColor_;
    }
    WasLoadedAtLeastOnce = true;
}

void URLSpriteLoader::logFailure(const std::string& reason) const {
    scene().log().info("Error with URLSpriteLoader on " + object().name() + ": " + reason);
    scene().log().info("URL: " + URL);
}

}  // namespace lumenstage
