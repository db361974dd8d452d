#pragma once

#include <QQuickItem>

#include "lumenstage/scene/platform/input.h"

namespace lumenstage {

/// The item on top of the stage, which reports every touch and key to the scene's input. It keeps
/// the back key to itself, and lets other keys go on to the host's items.
class TouchSurface final : public QQuickItem {
public:
    /// Fills `parent`.
    TouchSurface(QQuickItem& parent, Input& input);

    /// Reports a finger of the host's. `point` counts from the top left corner.
    void reportHostTouch(int finger, TouchPhase phase, QPointF point);

protected:
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// Each source numbers its fingers in its own way.
    enum class Source { Screen, Mouse, Host };

    struct Finger {
        Source source;
        int number;
        int id;
        QPointF point;
    };

    void report(Source source, int number, TouchPhase phase, QPointF point);
    void cancel(Source source);

    Input& input_;
    std::vector<Finger> fingers_;
    int lastId_ = 0;
};

}  // namespace lumenstage
