#pragma once

#include <QNetworkCookie>
#include <QObject>
#include <QUrl>

namespace games_host {

/// The cookies and the user agent that all web views share. Its one implementation is in a library
/// of its own, so that WebEngine costs nothing until it is needed.
class WebProfile {
public:
    /// The name and the type of the function that the library exports.
    static constexpr auto kFactoryName = "createWebProfile";
    using Factory = WebProfile* (*)();

    virtual ~WebProfile() = default;

    /// For the `profile` of a WebEngineView.
    virtual QObject* engineProfile() = 0;
    /// An empty text stands for the engine's own.
    virtual void setUserAgent(const QString& userAgent) = 0;
    virtual void setCookie(const QNetworkCookie& cookie, const QUrl& origin) = 0;
    virtual void removeCookie(const QNetworkCookie& cookie, const QUrl& origin) = 0;
};

}  // namespace games_host
