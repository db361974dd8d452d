#pragma once

#include <QUrl>

#include "puzzlehall/prelude.h"

namespace puzzlehall {

struct PartnerGame {
    QString title;
    QString route;
    QString slug;
    QString name;
};

/// The addresses that the host gives the module.
struct Settings {
    QUrl contentApi{"https://content-api.pellridge.example"};
    QUrl contentApiStaging{"https://content-api-staging.pellridge.example"};
    QUrl cdn{"https://cdn.pellridge.example"};
    QUrl puzzlesSite{"https://puzzles.pellridge.example"};
    QUrl gamesSite{"https://games.pellridge.example"};
    QUrl accountSite{"https://account.pellridge.example"};
    QUrl legalSite{"https://legal.pellridge.example"};
    QUrl feedbackForm{"https://forms.pellridge.example/feedback"};
    QUrl accountDeletionForm{"https://privacy.pellridge.example/delete-account"};
    QUrl consentScript{"https://privacy.pellridge.example/consent.js"};
    QList<PartnerGame> partnerGames;

    /// A missing key keeps its default. Names in one warning the keys that neither this module
    /// nor the AR runtime reads, since one settings file may serve both, and ignores them. Throws
    /// `FormatError`, naming the key, for a value of the wrong type and for an address that is
    /// neither https nor on loopback.
    static Settings fromJson(const ValueMap& json);
};

/// The address of `path`, which starts with "/" and is percent-encoded already, on `site`.
QUrl pageOf(const QUrl& site, const QString& path);

}  // namespace puzzlehall
