/*
 * Computes a popup menu's size, place and opening animation. The animation functions each map one
 * overall progress to a part's own 0 to 1, by way of `within`.
 */
#include "puzzlehall/presentation/framework/popup_menu.h"

#include <algorithm>
#include <cmath>

namespace puzzlehall {
namespace {

constexpr double kWidthStep = 56;

/// How far `progress` has come between `begin` and `end`.
double within(double progress, double begin, double end) {
    // The end is capped at 1 so that rounding can't keep the last row from becoming fully opaque.
    return std::clamp((progress - begin) / (std::min(end, 1.0) - begin), 0.0, 1.0);
}

double unitFor(int rows) {
    // With 3 rows a unit is 1/4.5, about 0.22. The last row starts to fade in at 3 units, 0.67,
    // and its 1.5 units end at 1.
    return 1 / (rows + 1.5);
}

double keepInside(double position, double length, double room, double margin) {
    // The margin is applied last, so a menu too long for the room keeps its top or left edge
    // visible.
    return std::max(margin, std::min(position, room - margin - length));
}

}  // namespace

PopupMenu::PopupMenu(QString view, const QRectF& anchor, Style style)
    : Screen(std::move(view)), anchor_(anchor), style_(style) {}

double PopupMenu::widthFor(double contentWidth) {
    // For example, 130 is 2.3 steps, which rounds up to 3 and gives 168.
    return std::clamp(std::ceil(contentWidth / kWidthStep), 2.0, 5.0) * kWidthStep;
}

QPointF PopupMenu::positionFor(QSizeF size, QSizeF screenSize) const {
    const bool nearerRight = anchor_.left() > screenSize.width() - anchor_.right();
    // Lines up with the anchor's edge that is nearer its side of the screen, so the menu grows
    // towards the roomier side.
    const double x = nearerRight ? anchor_.right() - size.width() : anchor_.left();
    return {keepInside(x, size.width(), screenSize.width(), padding()),
            keepInside(anchor_.top(), size.height(), screenSize.height(), padding())};
}

double PopupMenu::opacityAt(double progress) {
    return within(progress, 0, 1.0 / 3);
}

double PopupMenu::widthFactorAt(double progress, int rows) {
    return within(progress, 0, unitFor(rows));
}

double PopupMenu::heightFactorAt(double progress, int rows) {
    // At least one row is counted, as an empty interval would divide by zero.
    return within(progress, 0, std::max(rows, 1) * unitFor(rows));
}

double PopupMenu::rowOpacityAt(double progress, int rows, int row) {
    const double begin = (row + 1) * unitFor(rows);
    return within(progress, begin, begin + 1.5 * unitFor(rows));
}

}  // namespace puzzlehall
