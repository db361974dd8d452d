#pragma once

#include <optional>

#include <QQuickItem>

namespace test_support {

/// Names a control by its accessible name or the text it shows, blanks at the ends aside.
struct Query {
    Query(const char* wanted) : text(wanted) {}
    Query(QString wanted) : text(std::move(wanted)) {}

    QString text;
    bool isPartial = false;
    /// Which of several matches, in drawing order. Without it, the one drawn last: on top.
    std::optional<int> index;
};

Query containing(QString text);
Query nth(int index, Query query);

/// The visible items below `root` that match, in drawing order. Items that are merely scrolled out
/// of view count, and a control's own label does not count again.
QList<QQuickItem*> matchesOf(const Query& query, QQuickItem& root);

/// Every name and text that a query could find below `root`, in drawing order.
QStringList labelsBelow(QQuickItem& root);

/// Whether a control that can be checked is on, as it tells assistive tools.
bool isChecked(QQuickItem& control);

/// Whether the knob of a switch rests on the right half of its track; none while anything in the
/// switch is still animating.
std::optional<bool> knobRestsOnTheRight(QQuickItem& control);

/// Scrolls whatever holds the item so that it is in view.
void scrollIntoView(QQuickItem& item);

/// The item's centre in the window, unless that is clipped away.
std::optional<QPoint> reachableCentreOf(QQuickItem& item);

/// Scrolls the largest visible area that can scroll up and down; false when it did not move.
bool scrollLargestArea(QQuickItem& root, qreal pixels);

}  // namespace test_support
