#pragma once

#include <string>

#include "lumenstage/scene/objects/component.h"

namespace lumenstage {

/// Opens a social site's page for sharing the app's store link.
class SocialShare : public Component {
public:
    struct TwitterParams {
        static void describe(RecordType<TwitterParams>& type);

        std::string tweetText;
        std::string hashtags;
        std::string related;
    };

    static void describe(ComponentType<SocialShare>& type);

    void postToFacebook() const { OpenURL(m_facebookURL + storeUrl()); }
    void postToReddit() const { OpenURL(m_redditURL + storeUrl()); }
    void postToTwitter() const;

    std::string m_iosStoreURL;
    std::string m_androidStoreURL;
    std::string m_facebookURL;
    std::string m_redditURL;
    std::string m_twitterURL;
    TwitterParams m_twitterParams;

private:
    const std::string& storeUrl() const;
    void OpenURL(const std::string& url) const;
};

}  // namespace lumenstage
