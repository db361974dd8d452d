/*
 * Ties a screen's start and end to its view model and to the route observer, and calls the
 * subclass's hooks in between.
 */
#include "puzzlehall/presentation/framework/base_view.h"

#include "puzzlehall/locator.h"
#include "toolkit/navigation/route_observer.h"

namespace puzzlehall {

BaseView::BaseView(QString view, std::shared_ptr<UserManagementMixin> viewModel)
    : Screen(std::move(view)), viewModel_(std::move(viewModel)) {}

UniversalNavBarVM* BaseView::makeNavBar(QObject* bar) {
    const auto navBar = make<UniversalNavBarVM>(share(this));
    provide(navBar, bar);
    unawaited(navBar->getUser());
    return navBar.get();
}

bool BaseView::showsBack() const {
    return route() != nullptr && navigator().canPop(*route());
}

void BaseView::start() {
    // The screen must have its route by now. The callback captures `this`, so `dispose` has to
    // cancel the subscription.
    poppedTo_ = locate<toolkit::RouteObserver>()->subscribe(*route(), [this] { onPoppedTo(); });
    onScreenReady();
}

void BaseView::dispose() {
    guarded([this] { onScreenDisposed(); });
    poppedTo_.cancel();
    viewModel_->dispose();
}

}  // namespace puzzlehall
