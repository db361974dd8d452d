// The example host at the home route. Its arguments are the settings' JSON and a data folder.

#include <algorithm>

#include <QGuiApplication>

#include "bench/puzzlehall/start/probe.h"
#include "examples/games-host/app/host.h"

namespace {

bool shows(const QQuickItem& item, const QString& text) {
    return item.property("text").toString() == text ||
           std::ranges::any_of(item.childItems(),
                               [&](const QQuickItem* child) { return shows(*child, text); });
}

}  // namespace

int main(int argc, char** argv) {
    games_host::prepareProcess();
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    games_host::Host host({.settings = arguments.value(1).toUtf8(),
                           .dataDirectory = arguments.value(2),
                           .size = kWindowSize});

    // Emitted once the items of a frame have been laid out, before they are drawn.
    QQuickWindow& window = host.window();
    QMetaObject::Connection watch;
    watch = QObject::connect(&window, &QQuickWindow::afterAnimating, &window, [&] {
        if (shows(*window.contentItem(), "TODAY’S PUZZLE")) {
            QObject::disconnect(watch);
            reportNextFrame(window);
        }
    });
    return host.start() ? QGuiApplication::exec() : 1;
}
