/*
 * Builds a screen's QML view during the polish step, just before a frame, and lets the view go
 * with a fade when the route closes. Setting the screen asks for the polish, which loads the
 * component that the screen names and takes ownership of the result. Fading moves the view, with a
 * share in the screen, to a new item on another stage, so both outlive the item that showed them.
 */
#include "puzzlehall/ui/framework/screen_item.h"

#include <QPropertyAnimation>
#include <QQmlComponent>
#include <QQmlEngine>

namespace puzzlehall {

ScreenItem::ScreenItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemIsFocusScope);
}

ScreenItem::~ScreenItem() = default;

void ScreenItem::setScreen(toolkit::Screen* screen) {
    if (screen != nullptr && !screen_) {
        screen_ = share(screen);
        // The view is built just before the next frame, when the screen has started its load.
        polish();
    }
}

void ScreenItem::fadeOutOn(QQuickItem* stage, int milliseconds) {
    if (!view_) {
        return;
    }
    auto* heir = new ScreenItem(stage);
    heir->setEnabled(false);
    heir->screen_ = screen_;
    heir->view_ = std::move(view_);
    // The view is still a QObject child of this item and would be deleted with it, so that parent
    // has to change as well as the visual one.
    heir->view_->setParent(heir);
    heir->view_->setParentItem(heir);

    auto* fade = new QPropertyAnimation(heir, "opacity", heir);
    fade->setEndValue(0);
    fade->setDuration(milliseconds);
    connect(fade, &QAbstractAnimation::finished, heir, &QObject::deleteLater);
    fade->start();
}

void ScreenItem::updatePolish() {
    // A screen that has no route by the time of the frame gets no view.
    if (view_ || screen_->route() == nullptr) {
        return;
    }
    QQmlComponent component(qmlEngine(this),
                            QUrl("qrc:/qt/qml/PuzzleHall/Ui/" + screen_->view() + ".qml"));
    if (component.isReady()) {
        view_.reset(qobject_cast<QQuickItem*>(
            component.createWithInitialProperties({{"screen", QVariant::fromValue(screen())},
                                                   {"parent", QVariant::fromValue(this)},
                                                   {"width", width()},
                                                   {"height", height()}})));
    }
    if (!view_) {
        qWarning().noquote() << component.errorString();
        return;
    }
    view_->setParent(this);
}

void ScreenItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (view_) {
        view_->setSize(now.size());
    }
}

}  // namespace puzzlehall
