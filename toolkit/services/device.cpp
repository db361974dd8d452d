/*
 * Forwards each device service to the host over one method channel. Calls that need a reply await
 * it and put defaults in place of missing fields; the others pass on the future of the send. Only
 * the package info is kept between calls.
 */
#include "toolkit/services/device.h"

namespace toolkit {
namespace {

// What names a cookie to the host, shared by setting and removing so that both address the same
// one.
ValueMap identityOf(const Cookie& cookie) {
    return {{"name", cookie.name},
            {"domain", cookie.domain},
            {"path", cookie.path},
            {"secure", cookie.secure}};
}

}  // namespace

DeviceClient::DeviceClient(std::shared_ptr<Messenger> messenger)
    : channel_(std::move(messenger), "com.brenlow.puzzlehall/device") {}

Future<PackageInfo> DeviceClient::packageInfo() {
    // Filled only once the reply has arrived, so a failed call leaves it empty and the next one
    // asks again. Calls that overlap before the first reply each ask the host.
    if (!packageInfo_) {
        const ValueMap info = (co_await channel_.invoke("getPackageInfo")).mapOrEmpty();
        packageInfo_ = PackageInfo{.packageName = info["packageName"].textOr({}),
                                   .version = info["version"].textOr({}),
                                   .buildNumber = info["buildNumber"].textOr({})};
    }
    co_return *packageInfo_;
}

Future<DeviceInfo> DeviceClient::deviceInfo() const {
    const ValueMap info = (co_await channel_.invoke("getDeviceInfo")).mapOrEmpty();
    co_return {.osName = info["osName"].textOr({}),
               .osVersion = info["osVersion"].textOr({}),
               .manufacturer = info["manufacturer"].textOrNone(),
               .model = info["model"].textOrNone(),
               .localizedModel = info["localizedModel"].textOrNone()};
}

Future<void> DeviceClient::share(const QString& text) const {
    return channel_.send("share", text);
}

Future<void> DeviceClient::setClipboard(const QString& text) const {
    return channel_.send("setClipboard", text);
}

Future<void> DeviceClient::openUrl(const QUrl& url) const {
    return channel_.send("openUrl", url.toString(QUrl::FullyEncoded));
}

Future<bool> DeviceClient::isReviewAvailable() const {
    co_return (co_await channel_.invoke("isReviewAvailable")).boolOr(false);
}

Future<void> DeviceClient::requestReview() const {
    return channel_.send("requestReview");
}

Future<void> DeviceClient::openStoreReview(const QString& androidAppId,
                                           const QString& iOSAppId) const {
    return channel_.send("openStoreReview",
                         ValueMap{{"androidAppId", androidAppId}, {"iOSAppId", iOSAppId}});
}

Future<void> DeviceClient::setCookie(const Cookie& cookie) const {
    ValueMap arguments = identityOf(cookie);
    // The second argument adds !'()* to the characters that stay as they are, so "a b;(c)" goes
    // out as "a%20b%3B(c)". The encoded text is pure ASCII, so `fromLatin1` loses nothing.
    arguments.set("value", QString::fromLatin1(QUrl::toPercentEncoding(cookie.value, "!'()*")));
    return channel_.send("setCookie", arguments);
}

Future<void> DeviceClient::removeCookie(const Cookie& cookie) const {
    return channel_.send("removeCookie", identityOf(cookie));
}

Future<void> DeviceClient::closeModule() const {
    return channel_.send("closeModule");
}

}  // namespace toolkit
