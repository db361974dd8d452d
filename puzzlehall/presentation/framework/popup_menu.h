#pragma once

#include <QRectF>
#include <QtQml/qqmlregistration.h>

#include "puzzlehall/prelude.h"
#include "toolkit/navigation/navigator.h"

namespace puzzlehall {

/// Base of the popup menus. It knows where the menu stands and how it opens; its view is a
/// `PopupMenuFrame` around the rows. A choice closes it with a value, a dismissal with null.
class PopupMenu : public toolkit::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Menus are opened in C++")
    Q_PROPERTY(int padding READ padding CONSTANT)

public:
    /// An unpadded menu has no room above and below its rows, and may touch the screen's edges.
    enum class Style { Ordinary, Unpadded };

    /// `anchor` is the button's rectangle, moved by its offset, in the root view's coordinates.
    PopupMenu(QString view, const QRectF& anchor, Style style = Style::Ordinary);

    int padding() const { return style_ == Style::Ordinary ? 8 : 0; }

    /// The menu's width for rows that want `contentWidth`: a multiple of 56 from 112 to 280.
    Q_INVOKABLE static double widthFor(double contentWidth);

    /// The top left corner of a menu of `size` on a screen of `screenSize`.
    Q_INVOKABLE QPointF positionFor(QSizeF size, QSizeF screenSize) const;

    // The opening animation of a menu with `rows` rows, as `progress` runs from 0 to 1.
    Q_INVOKABLE static double opacityAt(double progress);
    Q_INVOKABLE static double widthFactorAt(double progress, int rows);
    Q_INVOKABLE static double heightFactorAt(double progress, int rows);
    Q_INVOKABLE static double rowOpacityAt(double progress, int rows, int row);

private:
    QRectF anchor_;
    Style style_;
};

}  // namespace puzzlehall
