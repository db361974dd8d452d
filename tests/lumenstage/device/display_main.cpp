#include <gmock/gmock.h>

#include <QGuiApplication>

namespace {

QtMessageHandler printMessage = nullptr;

/// A warning from the project's own QML is a broken binding, which nothing else would notice.
void failOnQmlWarning(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    printMessage(type, context, text);
    if (type != QtDebugMsg && type != QtInfoMsg && text.contains("qrc:/qt/qml/")) {
        ADD_FAILURE() << text.toStdString();
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    testing::InitGoogleMock(&argc, argv);
    const QGuiApplication application(argc, argv);
    printMessage = qInstallMessageHandler(failOnQmlWarning);
    return RUN_ALL_TESTS();
}
