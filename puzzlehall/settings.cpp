#include "puzzlehall/settings.h"

#include <algorithm>

#include "toolkit/io/http.h"

namespace puzzlehall {
namespace {

constexpr std::pair<const char*, QUrl Settings::*> kAddresses[] = {
    {"contentApi", &Settings::contentApi},
    {"contentApiStaging", &Settings::contentApiStaging},
    {"cdn", &Settings::cdn},
    {"puzzlesSite", &Settings::puzzlesSite},
    {"gamesSite", &Settings::gamesSite},
    {"accountSite", &Settings::accountSite},
    {"legalSite", &Settings::legalSite},
    {"feedbackForm", &Settings::feedbackForm},
    {"accountDeletionForm", &Settings::accountDeletionForm},
    {"consentScript", &Settings::consentScript},
};

/// The keys that the AR runtime reads. The libraries share no code, so a key added there is added
/// here too; until then a settings file for both draws a warning, and nothing more.
constexpr const char* kArRuntimeKeys[] = {
    "cdn", "platform", "applicationId", "applicationVersion", "dataDir", "packagedFiles", "cameras",
};

bool isKnown(const QString& key) {
    const auto named = [&](const char* name) { return key == QLatin1String(name); };
    return key == "partnerGames" || std::ranges::any_of(kArRuntimeKeys, named) ||
           std::ranges::any_of(kAddresses,
                               [&](const auto& address) { return named(address.first); });
}

void warnOfUnknownKeys(const ValueMap& json) {
    QStringList unknown;
    for (const ValueMap::Entry& entry : json) {
        if (!isKnown(entry.first)) {
            unknown << entry.first;
        }
    }
    if (!unknown.isEmpty()) {
        qWarning("puzzlehall ignores unknown settings: %s", qUtf8Printable(unknown.join(", ")));
    }
}

QUrl readAddress(const char* key, const Value& value) {
    QUrl address(value.isText() ? value.asText() : QString(), QUrl::StrictMode);
    if (!toolkit::isPermittedAddress(address)) {
        throw FormatError(
            QString("The setting \"%1\" must be an https address, or http on loopback").arg(key));
    }
    return address;
}

QList<PartnerGame> readPartnerGames(const Value& list) {
    try {
        QList<PartnerGame> games;
        for (const Value& game : list.asList()) {
            games.append({game["title"].asText(), game["route"].asText(), game["slug"].asText(),
                          game["name"].asText()});
        }
        return games;
    } catch (const TypeError&) {
        throw FormatError(
            "The setting \"partnerGames\" must be a list of {title, route, slug, name}");
    }
}

}  // namespace

Settings Settings::fromJson(const ValueMap& json) {
    warnOfUnknownKeys(json);
    Settings settings;
    for (const auto& [key, member] : kAddresses) {
        if (!json[key].isNull()) {
            settings.*member = readAddress(key, json[key]);
        }
    }
    if (!json["partnerGames"].isNull()) {
        settings.partnerGames = readPartnerGames(json["partnerGames"]);
    }
    return settings;
}

QUrl pageOf(const QUrl& site, const QString& path) {
    const auto rootOnly = QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::StripTrailingSlash;
    QString root = site.adjusted(rootOnly).toString(QUrl::FullyEncoded);
    if (root.endsWith('/')) {
        root.chop(1);
    }
    return {root + path};
}

}  // namespace puzzlehall
