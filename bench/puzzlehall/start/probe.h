#pragma once

#include <cstdio>

#include <QQuickWindow>

constexpr QSize kWindowSize{390, 844};

/// Prints a line for start_bench once a frame that begins after this call is on the screen.
inline void reportNextFrame(QQuickWindow& window) {
    const auto report = [] {
        std::puts("drawn");
        std::fflush(stdout);
    };
    const auto once = Qt::ConnectionType(Qt::DirectConnection | Qt::SingleShotConnection);
    QObject::connect(
        &window, &QQuickWindow::afterSynchronizing, &window,
        [&window, report] {
            QObject::connect(&window, &QQuickWindow::frameSwapped, &window, report, once);
        },
        once);
    window.update();
}
