#pragma once

#include "toolkit/navigation/navigator.h"

namespace puzzlehall {

/// The module's route table.
class AppRouter {
public:
    /// The page for a route name; the home screen for a name it does not know. Throws `TypeError`
    /// for arguments of the wrong type.
    static toolkit::Route generate(const toolkit::RouteSettings& routeSettings);

    /// An empty navigator over this table, with the module's observers.
    static std::shared_ptr<toolkit::Navigator> makeNavigator();

    /// The path of the route generated last, which need not be the one on top.
    static inline QString currentRoute;
};

}  // namespace puzzlehall
