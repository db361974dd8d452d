#pragma once

#include <QQuickItem>
#include <QQuickWindow>

#include "lumenstage/device/render/painter.h"
#include "lumenstage/device/render/stage.h"
#include "tests/lumenstage/support/scene_test.h"

inline void PrintTo(const QColor& color, std::ostream* out) {
    *out << color.name().toStdString();
}

namespace lumenstage {

/// A scene that is drawn by the real painters, in a window the size of its fake screen.
class DrawingTest : public SceneTest {
protected:
    DrawingTest() {
        window.resize(platform.screen.pixels.x, platform.screen.pixels.y);
        window.contentItem()->setSize(window.size());
    }

    /// Steps one frame and brings the Qt objects up to date.
    void paint() {
        step();
        for (const auto& painter : painters) {
            painter->paint(scene);
        }
    }

    /// The same, and gives what the window then shows.
    QImage draw() {
        paint();
        window.show();
        return window.grabWindow();
    }

    /// `point` counts from the bottom left, like every screen point of the scene.
    static QColor colorAt(const QImage& picture, Vec2 point) {
        return picture.pixelColor(point.x, picture.height() - 1 - point.y);
    }

    QQuickWindow window;
    Stage stage{*window.contentItem()};
    std::vector<std::unique_ptr<Painter>> painters = makePainters(stage);
};

MATCHER_P(looksLike, name, "") {
    const QColor expected(name);
    return std::abs(arg.red() - expected.red()) + std::abs(arg.green() - expected.green()) +
               std::abs(arg.blue() - expected.blue()) <=
           12;
}

}  // namespace lumenstage
