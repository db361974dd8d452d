/*
 * Reports a named page when a push, a replacement or the pop of a page above makes it current.
 */
#include "toolkit/navigation/navigator_observer.h"

#include "toolkit/navigation/route.h"

namespace toolkit {

void ScreenViewObserver::didPush(const Route& route) {
    becameCurrent(route);
}

// Closing a dialog or popup must not report the page under it a second time.
void ScreenViewObserver::didPop(const Route& route, const Route& below) {
    if (route.isPage()) {
        becameCurrent(below);
    }
}

void ScreenViewObserver::didReplace(const Route& newRoute) {
    becameCurrent(newRoute);
}

void ScreenViewObserver::becameCurrent(const Route& route) const {
    if (route.isPage() && !route.name.isEmpty()) {
        report_(route.name);
    }
}

}  // namespace toolkit
