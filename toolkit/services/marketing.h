#pragma once

#include <QSize>

#include "toolkit/host/messenger.h"

// Clients of the attribution, push, consent and ad SDKs that the app links. Every call fails as
// `Messenger::invoke` does.

namespace toolkit {

class AttributionClient {
public:
    struct Configuration {
        QString appToken;
        QString environment;
        bool skAdNetworkHandling = false;
        /// Gets the campaign of each attribution that the SDK reports, when it names one.
        std::function<void(const std::optional<QString>& campaign)> onAttributionChanged;
    };

    explicit AttributionClient(std::shared_ptr<Messenger> messenger);

    Future<void> start(const Configuration& configuration) const;

private:
    MethodChannel channel_;
};

class PushClient : public SharedObject {
public:
    explicit PushClient(std::shared_ptr<Messenger> messenger);

    Future<void> setNamedUser(const QString& id) const;
    /// Sets one attribute of the named user and applies the edit.
    Future<void> setNamedUserAttribute(const QString& name, const QString& value) const;
    Future<void> addCustomEvent(const QString& name, int value, const ValueMap& properties) const;

    Future<QStringList> getTags() const;
    Future<void> addTags(const QStringList& tags) const;
    Future<void> removeTags(const QStringList& tags) const;

    /// Whether the system allows notifications; none when the SDK does not say.
    Future<std::optional<bool>> setUserNotificationsEnabled(bool enabled) const;
    Future<std::optional<QString>> getChannelId() const;

private:
    MethodChannel channel_;
};

class ConsentClient : public SharedObject {
public:
    explicit ConsentClient(std::shared_ptr<Messenger> messenger);

    Future<void> start(const QString& storageLocation, const QString& domainIdentifier,
                       const QString& languageCode) const;
    Future<qint64> getConsentStatus(QString categoryId) const;
    Future<void> showPreferenceCenter() const;

private:
    MethodChannel channel_;
};

class AdsClient {
public:
    /// The native view that shows a banner. Its creation map is {"adId"}.
    static constexpr auto kBannerViewType = "BannerAd";

    struct Banner {
        qint64 adId;
        /// Completes when the ad has loaded, and fails when it could not.
        Future<void> loaded;
    };

    explicit AdsClient(std::shared_ptr<Messenger> messenger);

    Banner loadBanner(const QString& adUnitId, QSize size, const ValueMap& customTargeting);
    Future<void> disposeBanner(qint64 adId) const;

private:
    MethodChannel channel_;
    qint64 lastAdId_ = 0;
};

}  // namespace toolkit
