#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "lumenstage/scene/assets/pictures.h"
#include "lumenstage/scene/objects/component.h"

namespace lumenstage::ImageDownloadTools {

/// Gets either a texture and an empty text, or null and the reason.
using OnImageDownloadCompleted =
    std::function<void(const std::shared_ptr<Texture>& texture, const std::string& error)>;

/// Keeps every picture that it has handed out for as long as its object lives.
class ImageDownloader : public Component {
public:
    /// Calls back at once for a picture that it has.
    void StartDownload(const std::string& url, OnImageDownloadCompleted onCompleted);

private:
    Task download(std::string url, OnImageDownloadCompleted onCompleted);

    std::map<std::string, std::shared_ptr<Texture>> m_imageCache;
};

/// Downloads through the scene's one ImageDownloader. An empty address is never answered.
void downloadImage(Scene& scene, const std::string& url, OnImageDownloadCompleted onCompleted);

/// The whole texture, with its pivot at the centre.
std::shared_ptr<Sprite> convertTextureToSprite(std::shared_ptr<Texture> tex);

}  // namespace lumenstage::ImageDownloadTools
