#include "puzzlehall/domain/services/config/config_model.h"

#include "puzzlehall/platform.h"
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

}  // namespace

OnetrustConfigs OnetrustConfigs::fromJson(const ValueMap& json) {
    return {.jsUrl = json["js_url"].textOr(settings().consentScript.toString(QUrl::FullyEncoded)),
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
        .feedbackUrl =
            json["feedback_url"].textOr(settings().feedbackForm.toString(QUrl::FullyEncoded))};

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
