#pragma once

#include <functional>
#include <vector>

#include <QAbstractListModel>

#include "toolkit/navigation/navigator_observer.h"
#include "toolkit/navigation/route.h"

namespace toolkit {

/// One stack of pages, dialogs and popups. As a model it lists the stack from the bottom up, for
/// QML to draw.
///
/// Each way of pushing gives a future of the result that the route is closed with: null when it is
/// dismissed, replaced or removed. Pushing by name throws what the generator throws, and then
/// changes nothing. The stack is never left empty: popping the last route asks the app to close the
/// module instead.
class Navigator : public QAbstractListModel, public SharedObject {
    Q_OBJECT
    Q_PROPERTY(int topPageIndex READ topPageIndex NOTIFY stackChanged)

public:
    using Generator = std::function<Route(const RouteSettings&)>;

    Navigator(Generator generator, std::vector<std::shared_ptr<NavigatorObserver>> observers,
              std::function<void()> closeModule);
    ~Navigator() override;

    Future<Value> push(Route route);
    Future<Value> pushNamed(const QString& name, const Value& arguments = {});

    Future<Value> showDialog(std::shared_ptr<Screen> dialog) {
        return push({Route::Kind::Dialog, std::move(dialog)});
    }
    Future<Value> showMenu(std::shared_ptr<Screen> menu) {
        return push({Route::Kind::Popup, std::move(menu)});
    }

    /// Puts a route in the place of the top one.
    Future<Value> pushReplacement(Route route);
    Future<Value> pushReplacementNamed(const QString& name, const Value& arguments = {});

    /// Pushes a route and removes those between it and the nearest one named `keep`, or all others
    /// when there is none of that name.
    Future<Value> pushNamedAndRemoveUntil(const QString& name, const Value& arguments,
                                          const QString& keep);

    /// Pops every route above the nearest one named `name`. When there is none, a new route of that
    /// name becomes the only one.
    void popUntil(const QString& name);

    /// Pops the route when it is the top one, and otherwise removes it from under the others.
    void close(const Route& route, const Value& result);

    /// The system's back action: asks the top screen, then closes it.
    Q_INVOKABLE toolkit::Future<void> maybePop();

    /// Removes every route. The screens hold the navigator, so its owner must call this.
    void clear();

    void setAppLifecycleState(AppLifecycleState state);

    /// Whether there is anything below the route to go back to.
    bool canPop(const Route& route) const;
    int topPageIndex() const;
    bool isTopPage(const Screen& screen) const;
    const Route& routeAt(int index) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void stackChanged();

private:
    struct Entry;
    using Notice = void (NavigatorObserver::*)(const Route&);

    Future<Value> add(Route route, int routesRemoved, Notice notice);
    std::shared_ptr<Entry> take(int index, const Value& result);
    void pop(const Value& result);
    int lastIndexWhere(const std::function<bool(const Route&)>& matches) const;
    int indexOf(const Route& route) const;
    int lastIndexNamed(const QString& name) const;

    Generator generator_;
    std::vector<std::shared_ptr<NavigatorObserver>> observers_;
    std::function<void()> closeModule_;
    std::vector<std::shared_ptr<Entry>> stack_;
    AppLifecycleState lifecycleState_ = AppLifecycleState::Resumed;
};

}  // namespace toolkit
