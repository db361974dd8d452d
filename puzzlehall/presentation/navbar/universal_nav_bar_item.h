#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace puzzlehall {

enum class NavBarItemType { section, item, divider, footer };

/// One row of the navigation bar's menu.
struct UniversalNavBarItem {
    Q_GADGET
    QML_VALUE_TYPE(universalNavBarItem)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString route MEMBER route)
    Q_PROPERTY(bool locked MEMBER locked)
    Q_PROPERTY(bool isSection READ isSection)
    Q_PROPERTY(bool isDivider READ isDivider)

public:
    /// The route of the row that opens the getting-started dialog.
    static constexpr auto kGettingStarted = "gettingStarted";

    bool isSection() const { return type == NavBarItemType::section; }
    bool isDivider() const { return type == NavBarItemType::divider; }

    QString title;
    QString route;
    bool locked = false;
    NavBarItemType type = NavBarItemType::item;
};

}  // namespace puzzlehall
