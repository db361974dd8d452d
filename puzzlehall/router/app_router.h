#pragma once

#include "toolkit/navigation/route.h"

namespace puzzlehall {

/// The module's route table.
class AppRouter {
public:
    /// The page for a route name; the home screen for a name it does not know. Throws `TypeError`
    /// for arguments of the wrong type.
    static toolkit::Route generate(const toolkit::RouteSettings& routeSettings);

    /// The path of the route generated last, which need not be the one on top.
    static inline QString currentRoute;
};

}  // namespace puzzlehall
