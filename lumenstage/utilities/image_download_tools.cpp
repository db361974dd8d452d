/*
 * Downloads pictures and keeps the decoded textures by address. downloadImage() finds or creates
 * the scene's one downloader, whose StartDownload() answers from the cache or starts a task. That
 * task waits for the request, decodes the body and calls back with a texture or an error.
 */
#include "lumenstage/utilities/image_download_tools.h"

#include "lumenstage/scene/platform/http.h"
#include "lumenstage/scene/scene.h"

namespace lumenstage::ImageDownloadTools {
namespace {

struct Utility {
    Handle<SceneObject> m_imageDownloaderObj;
};

}  // namespace

void ImageDownloader::StartDownload(Component& owner, const std::string& url,
                                    OnImageDownloadCompleted onCompleted) {
    const auto cached = m_imageCache.find(url);
    if (cached == m_imageCache.end()) {
        // Requests under way are not in the cache, so a second call for the same address before
        // the first is done downloads it again.
        startTask(download(owner, url, std::move(onCompleted)));
    } else if (onCompleted) {
        onCompleted(cached->second, "");
    }
}

// The parameters are held by value because the coroutine goes on after its caller has returned,
// when references could dangle.
Task ImageDownloader::download(Handle<Component> owner, std::string url,
                               OnImageDownloadCompleted onCompleted) {
    const auto request = platform().http.get(url, kPictureDownloadLimit);
    co_await waitUntil([&] { return request->isDone(); });
    // The callback may refer to its owner, which is not called once it has gone.
    if (!onCompleted || !owner) {
        co_return;
    }
    std::shared_ptr<Texture> texture;
    std::string error = request->error();
    if (!request->hasFailed()) {
        try {
            texture = std::make_shared<Texture>(platform().pictures.decode(request->body()));
            // Only decoded pictures are kept, so a failed address is tried anew on the next call.
            m_imageCache.emplace(url, texture);
        } catch (const std::runtime_error& broken) {
            error = broken.what();
        }
    }
    // Called outside the try block, so that an exception from the callback is not taken for a
    // broken picture.
    onCompleted(texture, error);
}

void downloadImage(Component& owner, const std::string& url, OnImageDownloadCompleted onCompleted) {
    Handle<SceneObject>& holder = owner.scene().shared<Utility>().m_imageDownloaderObj;
    if (!holder) {
        holder = owner.scene().createObject("ImageDownloaderUtility");
        holder->add<ImageDownloader>();
    }
    if (!url.empty()) {
        holder->get<ImageDownloader>().StartDownload(owner, url, std::move(onCompleted));
    }
}

std::shared_ptr<Sprite> convertTextureToSprite(std::shared_ptr<Texture> tex) {
    return Sprite::covering(std::move(tex), Vec2(0.5F));
}

}  // namespace lumenstage::ImageDownloadTools
