#pragma once

#include <QUrl>

#include "toolkit/host/messenger.h"

namespace toolkit {

/// A missing value is an empty text.
struct PackageInfo {
    QString packageName;
    QString version;
    QString buildNumber;
};

struct DeviceInfo {
    QString osName;
    QString osVersion;
    std::optional<QString> manufacturer;
    std::optional<QString> model;
    std::optional<QString> localizedModel;
};

struct Cookie {
    QString name;
    QString value;
    QString domain;
    QString path = "/";
    bool secure = false;
};

/// The device's services, which the app provides. Every call fails as `Messenger::invoke` does.
class DeviceClient : public SharedObject {
public:
    explicit DeviceClient(std::shared_ptr<Messenger> messenger);

    /// The host is asked until it has answered once.
    Future<PackageInfo> packageInfo();
    Future<DeviceInfo> deviceInfo() const;

    Future<void> share(const QString& text) const;
    Future<void> setClipboard(const QString& text) const;
    /// Opens the address in the system's browser.
    Future<void> openUrl(const QUrl& url) const;

    Future<bool> isReviewAvailable() const;
    Future<void> requestReview() const;
    Future<void> openStoreReview(const QString& androidAppId, const QString& iOSAppId) const;

    /// Cookies of the web views. The value goes to the host percent-encoded.
    Future<void> setCookie(const Cookie& cookie) const;
    Future<void> removeCookie(const Cookie& cookie) const;

    /// Asks the app to close the module's screen.
    Future<void> closeModule() const;

private:
    MethodChannel channel_;
    std::optional<PackageInfo> packageInfo_;
};

}  // namespace toolkit
