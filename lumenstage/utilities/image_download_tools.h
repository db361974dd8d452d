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
    /// Calls back at once for a picture that it has, and otherwise only while `owner` lives.
    void StartDownload(Component& owner, const std::string& url,
                       OnImageDownloadCompleted onCompleted);

private:
    Task download(Handle<Component> owner, std::string url, OnImageDownloadCompleted onCompleted);

    std::map<std::string, std::shared_ptr<Texture>> m_imageCache;
};

/// Downloads through the scene of `owner`, which has one ImageDownloader. An empty address is never
/// answered, and neither is an owner that has been destroyed by the time the picture arrives.
void downloadImage(Component& owner, const std::string& url, OnImageDownloadCompleted onCompleted);

/// The whole texture, with its pivot at the centre.
std::shared_ptr<Sprite> convertTextureToSprite(std::shared_ptr<Texture> tex);

}  // namespace lumenstage::ImageDownloadTools
