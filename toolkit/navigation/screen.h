#pragma once

#include <QObject>

#include "toolkit/async/future.h"
#include "toolkit/value/value.h"

namespace toolkit {

class Navigator;
class Route;

enum class AppLifecycleState { Resumed, Inactive, Paused, Detached };

/// The C++ side of a page, dialog or popup: what it shows and what its controls do. Its QML view
/// gets it as the required property `screen`.
class Screen : public QObject, public SharedObject {
    Q_OBJECT

public:
    /// `view` names the QML file, without its extension.
    explicit Screen(QString view) : view_(std::move(view)) {}

    const QString& view() const { return view_; }

    /// Available from `start` on, also after the screen has closed.
    Navigator& navigator() const { return *navigator_; }

    /// The route that shows this screen; null before `start` and after `dispose`.
    const Route* route() const { return route_; }

    /// Takes this screen off the stack, wherever it is. Does nothing when it has gone already, so
    /// a second tap or a late answer can never close another screen.
    Q_INVOKABLE void close();
    void closeWith(const Value& result);

protected:
    /// The screen is on the stack, and has not been drawn yet.
    virtual void start() {}

    /// The screen has left the stack for good.
    virtual void dispose() {}

    virtual void appLifecycleChanged(AppLifecycleState /*state*/) {}

    /// Whether the system's back action, or a tap outside a dialog or popup, may close the screen.
    virtual Future<bool> willPop() { return resolved(true); }

private:
    friend class Navigator;

    QString view_;
    std::shared_ptr<Navigator> navigator_;
    const Route* route_ = nullptr;
};

}  // namespace toolkit
