/*
 * Keeps a shared list of listeners, each tied to the address of a route, and calls those whose
 * page is uncovered by a pop.
 */
#include "toolkit/navigation/route_observer.h"

#include "toolkit/navigation/route.h"

namespace toolkit {

Subscription RouteObserver::subscribe(const Route& route, std::function<void()> onPoppedTo) {
    const auto listener = std::make_shared<Listener>(&route, std::move(onPoppedTo));
    listeners_->push_back(listener);
    return Subscription([listeners = listeners_, listener] {
        // Clearing the route silences the listener in a copy that `didPop` is still walking
        // through; removal from the list alone would not.
        listener->route = nullptr;
        listeners->remove(listener);
    });
}

void RouteObserver::didPop(const Route& route, const Route& below) {
    if (!route.isPage() || !below.isPage()) {
        return;
    }
    // A copy, since a listener may navigate and so change the list.
    for (const auto& listener : std::list(*listeners_)) {
        if (listener->route == &below) {
            guarded(listener->onPoppedTo);
        }
    }
}

}  // namespace toolkit
