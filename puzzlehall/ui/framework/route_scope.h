#pragma once

#include <QQuickItem>

namespace puzzlehall {

/// The focus scope of one route. The routes beneath a dialog or menu stay visible and enabled, so
/// the top one has to keep the keyboard from them.
class RouteScope : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// The top route holds the module's focus, even when a native view beneath asks for it.
    Q_PROPERTY(bool topmost MEMBER isTopmost_ NOTIFY changed FINAL)
    /// Tab goes round within a modal route.
    Q_PROPERTY(bool modal MEMBER isModal_ NOTIFY changed FINAL)

public:
    explicit RouteScope(QQuickItem* parent = nullptr);

signals:
    void changed();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void holdFocus();
    void tabWithin(bool forward);

    bool isTopmost_ = false;
    bool isModal_ = false;
};

}  // namespace puzzlehall
