/*
 * Creates the page models and sets or removes cookies, both through one WebProfile that is loaded
 * from a separate library on first use. Each path calls profile() before it touches profile_,
 * which stays null when loading fails: openPage() then returns null and the cookie calls answer
 * with an error.
 */
#include "examples/games-host/web/browser.h"

#include <QLibrary>

namespace games_host {

Browser::Browser(ModuleLink& link) : link_(link) {
    serveCookies("setCookie", &WebProfile::setCookie);
    serveCookies("removeCookie", &WebProfile::removeCookie);
}

WebPage* Browser::openPage(qint64 viewId, const QJsonObject& creation) {
    if (!profile()) {
        return nullptr;
    }
    // The profile is shared, so the latest page's agent applies to them all.
    profile_->setUserAgent(creation["userAgent"].toString());
    newestPage_ = new WebPage(link_, viewId, profile_->engineProfile(), creation);
    return newestPage_;
}

WebProfile* Browser::profile() {
    if (!profile_) {
        QLibrary library(WEB_ENGINE_LIBRARY);
        if (const QFunctionPointer factory = library.resolve(WebProfile::kFactoryName)) {
            // QLibrary does not unload in its destructor, so the code behind profile_ stays in
            // memory after `library` goes. After a failure the next call tries again.
            profile_.reset(reinterpret_cast<WebProfile::Factory>(factory)());
        } else {
            qWarning().noquote() << library.errorString();
        }
    }
    return profile_.get();
}

void Browser::serveCookies(const QString& method,
                           void (WebProfile::*operation)(const QNetworkCookie&, const QUrl&)) {
    link_.onLater("device", method, [=, this](const QJsonValue& given, const Respond& respond) {
        if (!profile()) {
            respond(Answer::error("unavailable", "There is no web engine"));
            return;
        }
        QNetworkCookie cookie(given["name"].toString().toUtf8(),
                              given["value"].toString().toUtf8());
        cookie.setPath(given["path"].toString());
        cookie.setSecure(given["secure"].toBool());
        // With an origin and no domain attribute, the cookie goes to that host alone.
        QUrl origin;
        // The scheme follows the secure flag, since a secure cookie belongs to an https origin.
        origin.setScheme(cookie.isSecure() ? "https" : "http");
        origin.setHost(given["domain"].toString());
        std::invoke(operation, profile_, cookie, origin);
        respond({});
    });
}

}  // namespace games_host
