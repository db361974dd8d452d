/*
 * Writes values as GraphQL text by walking maps and lists recursively and leaving the scalars to
 * the JSON writer.
 */
#include "puzzlehall/data/network/graphql_text.h"

#include <algorithm>

#include "toolkit/value/json.h"

namespace puzzlehall {
namespace {

// Accepts ASCII letters, digits and underscores only; `field` puts any other key in quotes, so
// "time-spent" keeps its quotes and `timeSpent` has none.
bool isWord(const QString& key) {
    return !key.isEmpty() && std::ranges::all_of(key, [](QChar letter) {
        return letter == '_' || (letter.unicode() < 0x80 && letter.isLetterOrNumber());
    });
}

QString field(const QString& key, const Value& value) {
    return (isWord(key) ? key : graphqlLiteral(key)) + ':' + graphqlLiteral(value);
}

}  // namespace

QString graphqlLiteral(const Value& value) {
    QStringList parts;
    if (value.isMap()) {
        for (const auto& [key, entry] : value.asMap()) {
            parts.append(field(key, entry));
        }
        return '{' + parts.join(',') + '}';
    }
    if (value.isList()) {
        for (const Value& element : value.asList()) {
            parts.append(graphqlLiteral(element));
        }
        return '[' + parts.join(',') + ']';
    }
    return QString::fromUtf8(toolkit::toJson(value));
}

QString graphqlInputEncode(const ValueMap& state) {
    QStringList fields;
    for (const auto& [key, value] : state) {
        if (value.isNull() && key == u"gameData") {
            // The empty entry is what leaves the comma, as in `{,ID:"a"}`; GraphQL ignores extra
            // commas.
            fields.append(QString());
        } else if (!value.isNull() || (key != u"completeDate" && key != u"startDate")) {
            // Other keys keep their null, and nested maps are not filtered.
            fields.append(field(key, value));
        }
    }
    return '{' + fields.join(',') + '}';
}

}  // namespace puzzlehall
