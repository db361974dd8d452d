#pragma once

#include "puzzlehall/presentation/framework/base_view.h"
#include "tests/puzzlehall/support/started_module_test.h"

namespace puzzlehall {

/// A started module with a navigator over the real route table, and no window.
class PresentationTest : public StartedModuleTest {
protected:
    void TearDown() override;

    /// Pushes a route, starting the module first if the test has not, and gives its screen.
    template <typename ScreenType = BaseView>
    ScreenType& open(const QString& route, const Value& arguments = {}) {
        push(route, arguments);
        return top<ScreenType>();
    }

    /// Throws when the top route shows another type of screen.
    template <typename ScreenType = BaseView>
    ScreenType& top() const {
        return dynamic_cast<ScreenType&>(*navigator->routeAt(navigator->rowCount() - 1).screen);
    }

    /// Turns the event loop until the screen's view model is idle.
    static void waitUntilIdle(const BaseView& screen);

    /// The names of the routes from the bottom up; the view's name for a route without one.
    QStringList stack() const;

    std::shared_ptr<toolkit::Navigator> navigator;

private:
    void push(const QString& route, const Value& arguments);
};

}  // namespace puzzlehall
