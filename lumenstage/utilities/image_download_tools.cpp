#include "lumenstage/utilities/image_download_tools.h"

#include "lumenstage/scene/platform/http.h"
#include "lumenstage/scene/scene.h"

namespace lumenstage::ImageDownloadTools {
namespace {

struct Utility {
    Handle<SceneObject> m_imageDownloaderObj;
};

}  // namespace

void ImageDownloader::StartDownload(const std::string& url, OnImageDownloadCompleted onCompleted) {
    const auto cached = m_imageCache.find(url);
    if (cached == m_imageCache.end()) {
        startTask(download(url, std::move(onCompleted)));
    } else if (onCompleted) {
        onCompleted(cached->second, "");
    }
}

Task ImageDownloader::download(std::string url, OnImageDownloadCompleted onCompleted) {
    const auto request = platform().http.get(url, kPictureDownloadLimit);
    co_await waitUntil([&] { return request->isDone(); });
    if (!onCompleted) {
        co_return;
    }
    std::shared_ptr<Texture> texture;
    std::string error = request->error();
    if (!request->hasFailed()) {
        try {
            texture = std::make_shared<Texture>(platform().pictures.decode(request->body()));
            m_imageCache.emplace(url, texture);
        } catch (const std::runtime_error& broken) {
            error = broken.what();
        }
    }
    onCompleted(texture, error);
}

void downloadImage(Scene& scene, const std::string& url, OnImageDownloadCompleted onCompleted) {
    Handle<SceneObject>& holder = scene.shared<Utility>().m_imageDownloaderObj;
    if (!holder) {
        holder = scene.createObject("ImageDownloaderUtility");
        holder->add<ImageDownloader>();
    }
    if (!url.empty()) {
        holder->get<ImageDownloader>().StartDownload(url, std::move(onCompleted));
    }
}

std::shared_ptr<Sprite> convertTextureToSprite(std::shared_ptr<Texture> tex) {
    return Sprite::covering(std::move(tex), Vec2(0.5F));
}

}  // namespace lumenstage::ImageDownloadTools
