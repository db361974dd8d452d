// The baseline: a Qt Quick window with one button, in the lightest of Qt's styles.

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include "bench/puzzlehall/start/probe.h"

int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick.Controls.Basic\nButton { text: 'Start playing' }", {});
    auto* button = qobject_cast<QQuickItem*>(component.create());
    if (button == nullptr) {
        qCritical().noquote() << component.errorString();
        return 1;
    }
    QQuickWindow window;
    button->setParentItem(window.contentItem());
    window.resize(kWindowSize);
    reportNextFrame(window);
    window.show();
    return QGuiApplication::exec();
}
