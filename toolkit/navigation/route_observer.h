#pragma once

#include <list>
#include <memory>

#include "toolkit/async/subscription.h"
#include "toolkit/navigation/navigator_observer.h"

namespace toolkit {

/// Tells a page that the page directly above it has been popped.
class RouteObserver final : public NavigatorObserver {
public:
    Subscription subscribe(const Route& route, std::function<void()> onPoppedTo);

    void didPop(const Route& route, const Route& below) override;

private:
    struct Listener {
        const Route* route;
        std::function<void()> onPoppedTo;
    };

    std::shared_ptr<std::list<std::shared_ptr<Listener>>> listeners_ =
        std::make_shared<std::list<std::shared_ptr<Listener>>>();
};

}  // namespace toolkit
