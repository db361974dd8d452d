#include "puzzlehall/domain/services/config/config_model.h"

#include "puzzlehall/platform.h"
#include "toolkit/io/http.h"
#include "toolkit/value/json.h"

namespace puzzlehall {
namespace {

template <typename Read>
auto readSection(const Value& section, Read read) {
    QMap<QString, decltype(read(section))> entries;
    for (const auto& [key, value] : section.mapOrEmpty()) {
        entries.insert(key, read(value));
    }
    return entries;
}

ValueMap readPlatformObject(const Value& value) {
    ValueMap object = value.asMap();
    for (const auto& [name, entry] : object) {
        if (entry.isNull()) {
            throw TypeError(QString("the configuration's \"%1\" is null").arg(name));
        }
    }
    return object;
}

/// The consent script is loaded and run, and the feedback form is shown with scripts on, so both
/// follow the rule of the settings' addresses.
QString readAddress(const Value& value, const char* key, const QUrl& fallback) {
    if (value.isNull()) {
        return fallback.toString(QUrl::FullyEncoded);
    }
    const QString address = value.asText();
    if (!toolkit::isPermittedAddress(QUrl(address, QUrl::StrictMode))) {
        throw FormatError(
            QString(R"(the configuration's "%1" must be an https address, or http on loopback)")
                .arg(key));
    }
    return address;
}

}  // namespace

OnetrustConfigs OnetrustConfigs::fromJson(const ValueMap& json) {
    return {.jsUrl = readAddress(json["js_url"], "js_url", settings().consentScript),
            .appId = json["app_id"].textOr({}),
            .language = json["language"].textOr("en")};
}

ConfigModel ConfigModel::fromJson(const ValueMap& json) {
    const auto readFlag = [](const Value& flag) { return flag.asBool(); };
    const auto readConsent = [](const Value& entry) {
        return OnetrustConfigs::fromJson(entry.asMap());
    };
    ConfigModel model{
        .featureFlags = readSection(json["feature_flags"], readFlag),
        .adConfiguration = readSection(json["adConfiguration"], readPlatformObject),
        .adjust = readSection(json["adjust"], readPlatformObject),
        .onboardingRequiredVersion = json["onboarding_required_version"].textOr("2.0.0"),
        .onetrust = readSection(json["onetrust"], readConsent),
        .feedbackUrl = readAddress(json["feedback_url"], "feedback_url", settings().feedbackForm)};

    // Start-up reads the token, so one that is no text must fail here, where there is a fallback.
    model.adjustAppToken();
    return model;
}

std::optional<QString> ConfigModel::adjustAppToken() const {
    return adjust.value(platformKey())["app_token"].textOrNone();
}

Future<CdnRemoteConfig> CdnRemoteConfig::fromJson(QString text) {
    co_return {ConfigModel::fromJson(toolkit::parseJson(text.toUtf8()).asMap())};
}

}  // namespace puzzlehall
