#pragma once

#include "puzzlehall/prelude.h"
#include "toolkit/service_locator.h"

namespace puzzlehall {

/// The module's one service locator. It is emptied when the module stops.
toolkit::ServiceLocator& locator();

template <typename T>
std::shared_ptr<T> locate() {
    return locator().get<T>();
}

}  // namespace puzzlehall
