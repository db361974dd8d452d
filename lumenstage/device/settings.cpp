/*
 * Turns the host's JSON text into Settings, filling in defaults for absent keys. A value of the
 * wrong type or form throws std::invalid_argument and names its key, so a caller gets complete
 * settings or none. Unknown keys are not refused but returned in a list, from which the runtime
 * logs a warning.
 */
#include "lumenstage/device/settings.h"

#include <algorithm>
#include <stdexcept>

#include <QCoreApplication>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QStandardPaths>
#include <QUrl>

namespace lumenstage {
namespace {

/// The keys read below.
constexpr std::string_view kKeys[] = {
    "cdn", "platform", "applicationId", "applicationVersion", "dataDir", "packagedFiles", "cameras",
};

/// The keys that the games module reads. The libraries share no code, so a key added there is
/// added here too; until then a settings file for both draws a warning, and nothing more.
constexpr std::string_view kGamesModuleKeys[] = {
    "contentApi", "contentApiStaging", "puzzlesSite",         "gamesSite",     "accountSite",
    "legalSite",  "feedbackForm",      "accountDeletionForm", "consentScript", "partnerGames",
};

// Does not return, so the checks that call it need no else branch.
[[noreturn]] void refuse(const std::string& key, const std::string& expected) {
    throw std::invalid_argument("The setting \"" + key + "\" must be " + expected);
}

// Only an absent key takes the fallback. A JSON null is refused like a number, and an empty text
// is kept as it is.
QString text(const QJsonObject& settings, const char* key, const QString& fallback) {
    const QJsonValue value = settings.value(QLatin1String(key));
    if (!value.isUndefined() && !value.isString()) {
        refuse(key, "a text");
    }
    return value.toString(fallback);
}

std::string contentHost(const QJsonObject& settings) {
    // Strict parsing makes a malformed address invalid, where Qt's default mode would try to
    // repair it.
    const QUrl url(text(settings, "cdn", "https://cdn.example"), QUrl::StrictMode);
    const bool loopback = url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
    const bool trusted = url.scheme() == "https" || (url.scheme() == "http" && loopback);
    if (!url.isValid() || url.host().isEmpty() || url.hasQuery() || url.hasFragment() || !trusted) {
        refuse("cdn", "an https address, or an http address on loopback");
    }
    std::string host = url.toEncoded().toStdString();
    // Strips all trailing slashes but keeps a path, so an address ending in "/media//" then ends
    // in "/media".
    host.erase(host.find_last_not_of('/') + 1);
    return host;
}

OperatingSystem operatingSystem(const QJsonObject& settings) {
    const QString name = text(settings, "platform", "android");
    // The match is exact, so "iOS" is refused.
    if (name != "android" && name != "ios") {
        refuse("platform", R"("android" or "ios")");
    }
    return name == "ios" ? OperatingSystem::Ios : OperatingSystem::Android;
}

std::vector<std::string> cameraNames(const QJsonObject& settings) {
    const QJsonValue cameras = settings.value("cameras");
    if (!cameras.isUndefined() && !cameras.isArray()) {
        refuse("cameras", "a list of texts");
    }
    std::vector<std::string> names;
    // An absent key gives an empty list, while a single entry that is not a text refuses the whole
    // setting.
    for (const auto& camera : cameras.toArray()) {
        if (!camera.isString()) {
            refuse("cameras", "a list of texts");
        }
        names.push_back(camera.toString().toStdString());
    }
    return names;
}

// Compares names exactly. A misspelt "datadir" is listed here, while the data folder falls back to
// its default.
std::vector<std::string> unknownKeys(const QJsonObject& settings) {
    std::vector<std::string> unknown;
    for (const QString& key : settings.keys()) {
        const std::string name = key.toStdString();
        if (std::ranges::find(kKeys, name) == std::end(kKeys) &&
            std::ranges::find(kGamesModuleKeys, name) == std::end(kGamesModuleKeys)) {
            unknown.push_back(name);
        }
    }
    return unknown;
}

}  // namespace

Settings readSettings(std::string_view json) {
    const auto document = QJsonDocument::fromJson(QByteArrayView(json).toByteArray());
    // Text that does not parse gives a null document, so it fails here just as an array does.
    if (!document.isObject()) {
        throw std::invalid_argument("The settings must be a JSON object");
    }
    const QJsonObject settings = document.object();
    const auto read = [&](const char* key, const QString& fallback) {
        return text(settings, key, fallback).toStdString();
    };
    // The fields are evaluated in the order written, so when both "platform" and "cdn" are wrong,
    // the error names "platform". The subfolder is added to a given "dataDir" as well: "/data"
    // becomes "/data/lumenstage".
    return {
        .application =
            {
                .system = operatingSystem(settings),
                .identifier = read("applicationId", QCoreApplication::applicationName()),
                .version = read("applicationVersion", QCoreApplication::applicationVersion()),
                .runtimeVersion = LUMENSTAGE_VERSION,
                .contentHost = contentHost(settings),
                .packagedFilesFolder = read("packagedFiles", ":/lumenstage/packaged"),
                .decimalSeparator = QLocale().decimalPoint().toStdString(),
            },
        .dataFolder =
            read("dataDir", QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)) +
            "/lumenstage",
        .cameraNames = cameraNames(settings),
        .unknownKeys = unknownKeys(settings),
    };
}

}  // namespace lumenstage
