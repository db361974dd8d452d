/*
 * Writes tagged lines to one logging category, at info or critical level, if the build defines the
 * development macro; otherwise both methods return without output.
 */
#include "puzzlehall/utils/log.h"

#include <QLoggingCategory>

namespace puzzlehall {
namespace {

#ifdef PUZZLEHALL_DEVELOPMENT_LOG
constexpr bool kDevelopmentBuild = true;
#else
constexpr bool kDevelopmentBuild = false;
#endif

Q_LOGGING_CATEGORY(developmentLog, "puzzlehall")

QString line(const QString& message, const QString& tag, const QString& method) {
    return tag + '#' + method + ": " + message;
}

}  // namespace

void Log::I(const QString& message, const QString& tag, const QString& method) {
    // The caller has built the arguments by now, so a costly message takes its time even when
    // nothing is written.
    if (kDevelopmentBuild) {
        qCInfo(developmentLog).noquote() << line(message, tag, method);
    }
}

void Log::E(const QString& message, const QString& tag, const QString& method) {
    if (kDevelopmentBuild) {
        qCCritical(developmentLog).noquote() << line(message, tag, method);
    }
}

}  // namespace puzzlehall
