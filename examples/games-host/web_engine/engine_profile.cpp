/*
 * Implements WebProfile on a QQuickWebEngineProfile and exports the function that creates it. User
 * agent and cookie calls go straight to that one engine profile, which the views share.
 */
#include <QLoggingCategory>
#include <QQuickWebEngineProfile>
#include <QWebEngineCookieStore>

#include "examples/games-host/web/web_profile.h"

namespace games_host {
namespace {

class EngineProfile final : public WebProfile {
public:
    QObject* engineProfile() override { return &profile_; }

    void setUserAgent(const QString& userAgent) override {
        profile_.setHttpUserAgent(userAgent.isEmpty() ? ownUserAgent_ : userAgent);
    }

    void setCookie(const QNetworkCookie& cookie, const QUrl& origin) override {
        profile_.cookieStore()->setCookie(cookie, origin);
    }

    void removeCookie(const QNetworkCookie& cookie, const QUrl& origin) override {
        profile_.cookieStore()->deleteCookie(cookie, origin);
    }

private:
    /// Without a storage name it is off the record, so no session key reaches the disk.
    QQuickWebEngineProfile profile_;
    // Initialised from profile_, so it must be declared after it. It keeps the engine's own text
    // for a later return to it.
    QString ownUserAgent_ = profile_.httpUserAgent();
};

}  // namespace

// C linkage keeps the exported name unmangled, so that it matches WebProfile::kFactoryName. The
// caller owns the result.
extern "C" Q_DECL_EXPORT WebProfile* createWebProfile() {
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");
    return new EngineProfile;
}

}  // namespace games_host
