#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace puzzlehall {

/// The widths, in logical pixels, at which the screens change their layout. A view hands in the
/// width it has and lays out what it is told; the rules stand here, once.
class Breakpoints : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr double kTablet = 600;
    static constexpr double kWide = 1000;

    /// More than 600: a tablet's layout and banner.
    Q_INVOKABLE static bool isTablet(double width) { return width > kTablet; }
    /// More than 1000: the archive's grid, the statistics in one row, the landscape completion
    /// dialog.
    Q_INVOKABLE static bool isWide(double width) { return width > kWide; }
};

}  // namespace puzzlehall
