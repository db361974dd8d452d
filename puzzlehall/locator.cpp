#include "puzzlehall/locator.h"

namespace puzzlehall {

toolkit::ServiceLocator& locator() {
    // Never destroyed: an app that exits without stopping the module has no event loop left.
    static auto* const instance = new toolkit::ServiceLocator;
    return *instance;
}

}  // namespace puzzlehall
