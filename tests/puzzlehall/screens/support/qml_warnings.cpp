/*
 * Sorts Qt's log messages into two lists, one for QML and one for the module, and passes every
 * message on to the handler that was there before. Qt takes a plain function as handler, so the
 * lists are shared by the whole file and the object's lifetime only decides when the function is
 * installed.
 */
#include "tests/puzzlehall/screens/support/qml_warnings.h"

#include <mutex>
#include <utility>

namespace test_support {
namespace {

std::mutex guard;
QStringList collected;
QStringList fromModule;
QtMessageHandler earlierHandler = nullptr;

void collect(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Any of the three can give QML away: the logging category, the path of the source file or the
    // text itself.
    const QString evidence = QStringList{context.category, context.file, text}.join(' ');
    const bool isFromQml = evidence.contains("qml", Qt::CaseInsensitive) ||
                           evidence.contains("qt.quick") || evidence.contains("QQuick");
    // WebEngine says this about its own types when it is loaded.
    const bool isEngineNoise = text.startsWith("QWebEngine") && text.endsWith("as a QML type.");
    if (type != QtDebugMsg && type != QtInfoMsg) {
        // Messages can come from any thread. The lock ends with this block, so the earlier handler
        // runs without it.
        const std::lock_guard lock(guard);
        if (isFromQml && !isEngineNoise) {
            collected.append(text);
        } else if (text.startsWith("puzzlehall")) {
            fromModule.append(text);
        }
    }
    earlierHandler(type, context, text);
}

}  // namespace

QmlWarnings::QmlWarnings() {
    takeModuleWarnings();
    earlierHandler = qInstallMessageHandler(collect);
}

QmlWarnings::~QmlWarnings() {
    qInstallMessageHandler(earlierHandler);
}

QStringList QmlWarnings::take() {
    const std::lock_guard lock(guard);
    // Reading also empties the list, so each warning is handed out once.
    return std::exchange(collected, {});
}

QStringList QmlWarnings::takeModuleWarnings() {
    const std::lock_guard lock(guard);
    return std::exchange(fromModule, {});
}

}  // namespace test_support
