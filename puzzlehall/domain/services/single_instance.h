#pragma once

#include "puzzlehall/locator.h"

namespace puzzlehall {

/// Where a service keeps its one instance; empty at first. The place is in the locator, not in a
/// static, so that a module that is stopped and started again begins afresh.
template <typename Service>
std::shared_ptr<Service>& singleInstance() {
    struct Place {
        std::shared_ptr<Service> instance;
    };
    if (!locator().isRegistered<Place>()) {
        locator().registerSingleton<Place>(make<Place>());
    }
    return locate<Place>()->instance;
}

}  // namespace puzzlehall
