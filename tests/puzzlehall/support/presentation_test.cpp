/*
 * Drives the module's navigation without a window; the first push starts the module if necessary
 * and makes the navigator that the other helpers read.
 */
#include "tests/puzzlehall/support/presentation_test.h"

#include "puzzlehall/router/app_router.h"

namespace puzzlehall {

void PresentationTest::TearDown() {
    // Null when the test has pushed no route.
    if (navigator) {
        navigator->clear();
    }
}

void PresentationTest::push(const QString& route, const Value& arguments) {
    // `startPlatform` registers the environment, so its presence shows that the module is running.
    if (!locator().isRegistered<Environment>()) {
        start();
    }
    if (!navigator) {
        navigator = AppRouter::makeNavigator();
    }
    // `open` reads the top route right after this, without turning the event loop.
    unawaited(navigator->pushNamed(route, arguments));
}

void PresentationTest::waitUntilIdle(const BaseView& screen) {
    ASSERT_TRUE(eventually([&] { return !screen.baseViewModel()->isBusy(); }));
}

QStringList PresentationTest::stack() const {
    QStringList names;
    for (int i = 0; i < navigator->rowCount(); ++i) {
        const toolkit::Route& route = navigator->routeAt(i);
        names << (route.name.isEmpty() ? route.screen->view() : route.name);
    }
    return names;
}

}  // namespace puzzlehall
