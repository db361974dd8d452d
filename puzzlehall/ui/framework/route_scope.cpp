#include "puzzlehall/ui/framework/route_scope.h"

#include <QQuickWindow>
#include <QSet>

namespace puzzlehall {

RouteScope::RouteScope(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemIsFocusScope);
    connect(this, &RouteScope::changed, this, &RouteScope::holdFocus);
    // Queued, since the focus cannot be moved while another move is under way.
    connect(this, &QQuickItem::focusChanged, this, &RouteScope::holdFocus, Qt::QueuedConnection);
    // A focused control acts on Tab before its parents hear of it; only the window is earlier.
    connect(this, &QQuickItem::windowChanged, this, [this](QQuickWindow* window) {
        if (window != nullptr) {
            window->installEventFilter(this);
        }
    });
}

void RouteScope::holdFocus() {
    if (isTopmost_) {
        setFocus(true);
    }
}

bool RouteScope::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !isModal_ || !hasActiveFocus()) {
        return false;
    }
    const auto& press = static_cast<const QKeyEvent&>(*event);
    if (press.key() != Qt::Key_Tab && press.key() != Qt::Key_Backtab) {
        return false;
    }
    tabWithin(press.key() == Qt::Key_Tab && !press.modifiers().testFlag(Qt::ShiftModifier));
    return true;
}

void RouteScope::tabWithin(bool forward) {
    QSet<QQuickItem*> passed;
    QQuickItem* item = window()->activeFocusItem();
    while (item != nullptr && !passed.contains(item)) {
        passed.insert(item);
        item = item->nextItemInFocusChain(forward);
        if (isAncestorOf(item)) {
            item->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

}  // namespace puzzlehall
