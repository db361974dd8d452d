#pragma once

#include <optional>

#include <QStringList>

namespace puzzlehall {

/// A version that follows Semantic Versioning 2.0.0, ordered by its precedence.
class SemanticVersion {
public:
    /// None for any other text.
    static std::optional<SemanticVersion> parse(const QString& text);

    bool operator<(const SemanticVersion& other) const;

private:
    // Kept as texts, because the numbers have no upper limit.
    QStringList core_;
    QStringList preRelease_;
};

}  // namespace puzzlehall
