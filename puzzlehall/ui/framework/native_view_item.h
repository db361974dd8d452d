#pragma once

#include <QPointer>
#include <QQuickItem>

#include "toolkit/host/native_view.h"

namespace puzzlehall {

/// Fills itself with a new view from the host, and releases that view when it goes.
class NativeViewItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(toolkit::NativeView* view READ view WRITE setView NOTIFY viewChanged FINAL)

public:
    explicit NativeViewItem(QQuickItem* parent = nullptr);
    ~NativeViewItem() override;

    toolkit::NativeView* view() const { return view_; }
    void setView(toolkit::NativeView* view);

signals:
    void viewChanged();

private:
    void updatePolish() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void embed();
    void release();

    QPointer<toolkit::NativeView> view_;
    QPointer<QQuickItem> hostItem_;
    toolkit::Subscription lease_;
};

}  // namespace puzzlehall
