#include "lumenstage/components/ui/social_share.h"

#include <string_view>

#include "lumenstage/scene/platform/application.h"
#include "lumenstage/scene/platform/platform.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {
namespace {

/// Percent-encodes all but the characters that RFC 3986 leaves unreserved.
std::string escaped(std::string_view text) {
    constexpr std::string_view kUnreserved =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string result;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (kUnreserved.find(character) != std::string_view::npos) {
            result += character;
        } else {
            result += {'%', kDigits[byte / 16], kDigits[byte % 16]};
        }
    }
    return result;
}

std::string CheckText(const char* key, const std::string& value) {
    return value.empty() ? "" : key + escaped(value);
}

}  // namespace

void SocialShare::TwitterParams::describe(RecordType<TwitterParams>& type) {
    type.field("tweetText", &TwitterParams::tweetText)
        .field("hashtags", &TwitterParams::hashtags)
        .field("related", &TwitterParams::related);
}

void SocialShare::describe(ComponentType<SocialShare>& type) {
    type.field("m_iosStoreURL", &SocialShare::m_iosStoreURL)
        .field("m_androidStoreURL", &SocialShare::m_androidStoreURL)
        .field("m_facebookURL", &SocialShare::m_facebookURL)
        .field("m_redditURL", &SocialShare::m_redditURL)
        .field("m_twitterURL", &SocialShare::m_twitterURL)
        .field("m_twitterParams", &SocialShare::m_twitterParams)
        .operation("postToFacebook", &SocialShare::postToFacebook)
        .operation("postToReddit", &SocialShare::postToReddit)
        .operation("postToTwitter", &SocialShare::postToTwitter);
}

void SocialShare::postToTwitter() const {
    OpenURL(m_twitterURL + "?url=" + storeUrl() + CheckText("&text=", m_twitterParams.tweetText) +
            CheckText("&hashtags=", m_twitterParams.hashtags) +
            CheckText("&related=", m_twitterParams.related));
}

const std::string& SocialShare::storeUrl() const {
    const bool onIos = platform().application.facts().system == OperatingSystem::Ios;
    return onIos && !m_iosStoreURL.empty() ? m_iosStoreURL : m_androidStoreURL;
}

void SocialShare::OpenURL(const std::string& url) const {
    platform().application.openWebAddress(*this, url);
}

}  // namespace lumenstage
