#pragma once

#include <optional>

#include <QMap>

#include "puzzlehall/prelude.h"

namespace puzzlehall {

/// How the consent SDK is started on one platform.
struct OnetrustConfigs {
    static OnetrustConfigs fromJson(const ValueMap& json);

    QString jsUrl;
    QString appId;
    QString language;
};

/// A section of the configuration: from a platform key to that platform's object.
using PlatformSection = QMap<QString, ValueMap>;

/// The module configuration. A section that the document lacks is empty.
struct ConfigModel {
    /// Throws `TypeError` when any key that the module reads holds the wrong type.
    static ConfigModel fromJson(const ValueMap& json);

    /// The attribution SDK's app token on this platform.
    std::optional<QString> adjustAppToken() const;

    QMap<QString, bool> featureFlags;
    PlatformSection adConfiguration;
    PlatformSection adjust;
    QString onboardingRequiredVersion;
    QMap<QString, OnetrustConfigs> onetrust;
    QString feedbackUrl;
};

struct CdnRemoteConfig {
    /// Fails unless `text` is a JSON object that makes a `ConfigModel`.
    static Future<CdnRemoteConfig> fromJson(QString text);

    ConfigModel model;
};

}  // namespace puzzlehall
