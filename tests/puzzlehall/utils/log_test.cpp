/*
 * Captures what Log writes through Qt's message handler, and expects nothing at all unless
 * PUZZLEHALL_DEVELOPMENT_LOG is defined.
 */
#include "puzzlehall/utils/log.h"

#include <gtest/gtest.h>

#include <QtGlobal>

#include "tests/support/printers.h"

namespace puzzlehall {
namespace {

QStringList written;

void keep(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Qt's own messages pass through the same handler and must not count.
    if (qstrcmp(context.category, "puzzlehall") == 0) {
        written << QString("%1 %2").arg(type == QtCriticalMsg ? "E" : "I", message);
    }
}

TEST(Log, WritesTagMethodAndMessageOnlyInADevelopmentBuild) {
    written.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keep);
    Log::I("x", "T");
    Log::E("went wrong", "CrosswordRepositoryImpl", "loadGameStats");
    // The handler is global to the process, so it is put back before the checks can fail.
    qInstallMessageHandler(previous);

#ifdef PUZZLEHALL_DEVELOPMENT_LOG
    // Without a method name, the # still follows the tag.
    EXPECT_EQ(written,
              (QStringList{"I T#: x", "E CrosswordRepositoryImpl#loadGameStats: went wrong"}));
#else
    EXPECT_EQ(written, QStringList());
#endif
}

}  // namespace
}  // namespace puzzlehall
