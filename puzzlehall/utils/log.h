#pragma once

#include <QString>

namespace puzzlehall {

/// The development log: console lines of the form "tag#method: message". A released build writes
/// none.
class Log {
public:
    static void I(const QString& message, const QString& tag, const QString& method = {});
    static void E(const QString& message, const QString& tag, const QString& method = {});
};

}  // namespace puzzlehall
