#include "puzzlehall/ui/framework/native_view_item.h"

#include "puzzlehall/locator.h"

namespace puzzlehall {

NativeViewItem::NativeViewItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemIsFocusScope);
    setClip(true);
}

NativeViewItem::~NativeViewItem() {
    release();
}

void NativeViewItem::setView(toolkit::NativeView* view) {
    if (view != view_) {
        release();
        view_ = view;
        // Asked for before the next frame, so a view that is gone again by then is never made.
        polish();
        emit viewChanged();
    }
}

void NativeViewItem::updatePolish() {
    if (view_ && !lease_.isActive()) {
        guarded([this] { embed(); });
    }
}

void NativeViewItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (hostItem_) {
        hostItem_->setSize(now.size());
    }
}

void NativeViewItem::embed() {
    auto [item, lease] =
        view_->embed(locate<toolkit::NativeViewFactory>(), locate<toolkit::Messenger>());
    lease_ = std::move(lease);
    hostItem_ = qobject_cast<QQuickItem*>(item);
    if (hostItem_) {
        hostItem_->setSize(size());
        hostItem_->setParentItem(this);
        hostItem_->setFocus(true);
    }
}

void NativeViewItem::release() {
    // A module that stops may have handed the view back already, and the host may have placed it.
    if (QQuickItem* item = std::exchange(hostItem_, nullptr); item && item->parentItem() == this) {
        item->setParentItem(nullptr);
    }
    lease_.cancel();
}

}  // namespace puzzlehall
