#pragma once

#include "toolkit/navigation/screen.h"

namespace toolkit {

/// One entry of the navigator's stack.
class Route {
public:
    enum class Kind {
        Page,    ///< Covers everything below it.
        Dialog,  ///< Dims what is below it.
        Popup,   ///< Leaves what is below it as it is.
    };

    static Route page(std::shared_ptr<Screen> screen, QString name = {}) {
        return {Kind::Page, std::move(screen), std::move(name)};
    }

    Route withoutTransition() && {
        hasTransition = false;
        return std::move(*this);
    }

    bool isPage() const { return kind == Kind::Page; }

    Kind kind;
    std::shared_ptr<Screen> screen;
    /// What analytics reports and navigation by name matches; empty for a route without a name.
    QString name;
    bool hasTransition = true;
};

/// A request to open a route by name.
struct RouteSettings {
    QString name;
    Value arguments;
};

}  // namespace toolkit
