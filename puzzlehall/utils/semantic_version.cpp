/*
 * Matches a text against the Semantic Versioning grammar, splits it into core numbers and
 * pre-release identifiers, and orders versions by these lists. Build metadata is matched but not
 * kept, so of two versions that differ only there, neither is less.
 */
#include "puzzlehall/utils/semantic_version.h"

#include <algorithm>

#include <QRegularExpression>

namespace puzzlehall {
namespace {

bool isNumber(const QString& identifier) {
    return std::ranges::all_of(identifier, [](QChar character) { return character.isDigit(); });
}

bool precedes(const QString& first, const QString& second) {
    if (isNumber(first) != isNumber(second)) {
        return isNumber(first);
    }
    // The pattern allows no leading zeros, so the longer number is the larger: "10" follows "9",
    // though plain text order would put it first. Nothing is converted, so nothing can overflow.
    if (isNumber(first) && first.size() != second.size()) {
        return first.size() < second.size();
    }
    return first < second;
}

}  // namespace

std::optional<SemanticVersion> SemanticVersion::parse(const QString& text) {
    static const QRegularExpression pattern(
        QString(R"(\A(%1\.%1\.%1)(?:-(%2(?:\.%2)*))?(?:\+%3(?:\.%3)*)?\z)")
            .arg(R"((?:0|[1-9]\d*))", R"((?:0|[1-9]\d*|\d*[A-Za-z-][\dA-Za-z-]*))",
                 R"([\dA-Za-z-]+)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    SemanticVersion version;
    version.core_ = match.captured(1).split('.');
    version.preRelease_ = match.captured(2).split('.', Qt::SkipEmptyParts);
    return version;
}

bool SemanticVersion::operator<(const SemanticVersion& other) const {
    if (core_ != other.core_) {
        return std::ranges::lexicographical_compare(core_, other.core_, precedes);
    }
    // A pre-release precedes its release, so 1.0.0-rc is less than 1.0.0. Two releases with the
    // same core give false both ways, as a strict order needs.
    if (preRelease_.isEmpty() || other.preRelease_.isEmpty()) {
        return !preRelease_.isEmpty();
    }
    return std::ranges::lexicographical_compare(preRelease_, other.preRelease_, precedes);
}

}  // namespace puzzlehall
