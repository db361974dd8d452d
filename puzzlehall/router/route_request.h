#pragma once

#include <QHash>

#include "puzzlehall/prelude.h"
#include "toolkit/navigation/route.h"

namespace puzzlehall {

/// What a deep link asks the home screen to do.
enum class DeeplinkAction { SignIn, CreateAccount, None };

/// A route name taken apart.
struct RouteRequest {
    /// A name with more than one "?" has no query.
    static RouteRequest parse(const toolkit::RouteSettings& settings);

    /// The arguments, or else the query's value under `key`. Throws `TypeError` for arguments that
    /// are not a text.
    std::optional<QString> input(const QString& key) const;

    QString gameType() const { return input("type").value_or("crossword"); }
    DeeplinkAction action() const;

    QString name;
    QString path;
    QHash<QString, QString> query;
    Value arguments;
};

}  // namespace puzzlehall
