#include "toolkit/navigation/navigator.h"

#include <algorithm>

#include <QScopeGuard>

namespace toolkit {
namespace {

enum Role { ScreenRole = Qt::UserRole, IsPageRole, IsDialogRole, HasTransitionRole };

}  // namespace

struct Navigator::Entry {
    Route route;
    Promise<Value> result;
    bool isAskedToPop = false;
};

Navigator::Navigator(Generator generator, std::vector<std::shared_ptr<NavigatorObserver>> observers,
                     std::function<void()> closeModule)
    : generator_(std::move(generator)),
      observers_(std::move(observers)),
      closeModule_(std::move(closeModule)) {}

Navigator::~Navigator() = default;

Future<Value> Navigator::push(Route route) {
    return add(std::move(route), 0, &NavigatorObserver::didPush);
}

Future<Value> Navigator::pushNamed(const QString& name, const Value& arguments) {
    return push(generator_({name, arguments}));
}

Future<Value> Navigator::pushReplacement(Route route) {
    return add(std::move(route), std::min(rowCount(), 1), &NavigatorObserver::didReplace);
}

Future<Value> Navigator::pushReplacementNamed(const QString& name, const Value& arguments) {
    return pushReplacement(generator_({name, arguments}));
}

Future<Value> Navigator::pushNamedAndRemoveUntil(const QString& name, const Value& arguments,
                                                 const QString& keep) {
    Route route = generator_({name, arguments});
    return add(std::move(route), rowCount() - 1 - lastIndexNamed(keep),
               &NavigatorObserver::didPush);
}

void Navigator::popUntil(const QString& name) {
    const int target = lastIndexNamed(name);
    if (target < 0) {
        unawaited(pushNamedAndRemoveUntil(name, nullptr, name));
        return;
    }
    while (rowCount() > target + 1) {
        pop(nullptr);
    }
}

void Navigator::close(const Route& route, const Value& result) {
    const int index = indexOf(route);
    if (index == rowCount() - 1) {
        pop(result);
    } else if (index >= 0) {
        take(index, result);
    }
}

Future<void> Navigator::maybePop() {
    if (stack_.empty() || stack_.back()->isAskedToPop) {
        co_return;
    }
    const std::shared_ptr<Entry> entry = stack_.back();
    entry->isAskedToPop = true;
    const auto decided = qScopeGuard([&] { entry->isAskedToPop = false; });
    if (co_await entry->route.screen->willPop()) {
        entry->route.screen->close();
    }
}

void Navigator::clear() {
    while (!stack_.empty()) {
        take(rowCount() - 1, nullptr);
    }
}

void Navigator::setAppLifecycleState(AppLifecycleState state) {
    if (std::exchange(lifecycleState_, state) == state) {
        return;
    }
    for (const std::shared_ptr<Entry>& entry : std::vector(stack_)) {
        if (Screen& screen = *entry->route.screen; screen.route_ != nullptr) {
            guarded([&] { screen.appLifecycleChanged(state); });
        }
    }
}

Future<Value> Navigator::add(Route route, int routesRemoved, Notice notice) {
    for (int i = 0; i < routesRemoved && !stack_.empty(); ++i) {
        take(rowCount() - 1, nullptr);
    }
    const auto entry = std::make_shared<Entry>(std::move(route));
    Screen& screen = *entry->route.screen;
    screen.navigator_ = share(this);
    screen.route_ = &entry->route;

    beginInsertRows({}, rowCount(), rowCount());
    stack_.push_back(entry);
    endInsertRows();
    emit stackChanged();

    for (const auto& observer : observers_) {
        guarded([&] { std::invoke(notice, observer, entry->route); });
    }
    guarded([&] { screen.start(); });
    return entry->result.future();
}

std::shared_ptr<Navigator::Entry> Navigator::take(int index, const Value& result) {
    std::shared_ptr<Entry> entry = stack_.at(index);
    beginRemoveRows({}, index, index);
    stack_.erase(stack_.begin() + index);
    endRemoveRows();
    emit stackChanged();

    entry->route.screen->route_ = nullptr;
    entry->result.resolve(result);
    guarded([&] { entry->route.screen->dispose(); });
    // The screen may be the caller, so it outlives this turn of the event loop.
    Zone::current().post([entry] {});
    return entry;
}

void Navigator::pop(const Value& result) {
    if (stack_.size() < 2) {
        guarded(closeModule_);
        return;
    }
    const std::shared_ptr<Entry> below = stack_[stack_.size() - 2];
    const std::shared_ptr<Entry> popped = take(rowCount() - 1, result);
    for (const auto& observer : observers_) {
        guarded([&] { observer->didPop(popped->route, below->route); });
    }
}

bool Navigator::canPop(const Route& route) const {
    return indexOf(route) > 0;
}

int Navigator::topPageIndex() const {
    return lastIndexWhere(&Route::isPage);
}

bool Navigator::isTopPage(const Screen& screen) const {
    return screen.route() != nullptr && indexOf(*screen.route()) == topPageIndex();
}

const Route& Navigator::routeAt(int index) const {
    return stack_.at(index)->route;
}

int Navigator::lastIndexWhere(const std::function<bool(const Route&)>& matches) const {
    int index = rowCount() - 1;
    while (index >= 0 && !matches(routeAt(index))) {
        --index;
    }
    return index;
}

int Navigator::indexOf(const Route& route) const {
    return lastIndexWhere([&](const Route& other) { return &other == &route; });
}

int Navigator::lastIndexNamed(const QString& name) const {
    return lastIndexWhere([&](const Route& route) { return route.name == name; });
}

int Navigator::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(stack_.size());
}

QVariant Navigator::data(const QModelIndex& index, int role) const {
    const Route& route = routeAt(index.row());
    switch (role) {
        case ScreenRole:
            return QVariant::fromValue(route.screen.get());
        case IsPageRole:
            return route.isPage();
        case IsDialogRole:
            return route.kind == Route::Kind::Dialog;
        case HasTransitionRole:
            return route.hasTransition;
        default:
            return {};
    }
}

QHash<int, QByteArray> Navigator::roleNames() const {
    return {{ScreenRole, "screen"},
            {IsPageRole, "isPage"},
            {IsDialogRole, "isDialog"},
            {HasTransitionRole, "hasTransition"}};
}

}  // namespace toolkit
