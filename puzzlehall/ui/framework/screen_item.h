#pragma once

#include <QQuickItem>

#include "toolkit/navigation/screen.h"

namespace puzzlehall {

/// Shows a screen's QML view, and keeps the screen alive for as long as that view exists.
class ScreenItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(toolkit::Screen* screen READ screen WRITE setScreen REQUIRED FINAL)

public:
    explicit ScreenItem(QQuickItem* parent = nullptr);
    ~ScreenItem() override;

    toolkit::Screen* screen() const { return screen_.get(); }
    /// Only the first screen that is set counts.
    void setScreen(toolkit::Screen* screen);

    /// The route has closed: hands the view to `stage`, where it takes no input, fades and goes.
    Q_INVOKABLE void fadeOutOn(QQuickItem* stage, int milliseconds);

private:
    void updatePolish() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

    std::shared_ptr<toolkit::Screen> screen_;
    std::unique_ptr<QQuickItem> view_;
};

}  // namespace puzzlehall
