/*
 * Finds items in a Qt Quick tree by what a player can read or an assistive tool can name, and
 * scrolls them to where they can be clicked. Searching, listing labels and choosing the largest
 * scroll area share one walk, so they agree on what is visible and on drawing order. A found item
 * can go to scrollIntoView and then to reachableCentreOf, which gives no point if the centre is
 * still clipped away.
 */
#include "tests/puzzlehall/screens/support/controls.h"

#include <algorithm>
#include <functional>
#include <map>

#include <QAccessible>
#include <QTextDocumentFragment>

namespace test_support {
namespace {

/// Visits the visible items in drawing order, and an item's children only when `visit` gives true.
void walk(QQuickItem& item, const std::function<bool(QQuickItem&)>& visit) {
    // Returning here leaves out the whole subtree, so nothing below a hidden or fully transparent
    // item can match.
    if (!item.isVisible() || item.opacity() == 0 || item.inherits("QQuickWebEngineView") ||
        !visit(item)) {
        return;
    }
    // Equal keys keep their insertion order, so siblings with z values 0, 1, 0 are visited first,
    // third, second, as they are painted.
    std::multimap<qreal, QQuickItem*> children;
    for (QQuickItem* child : item.childItems()) {
        children.emplace(child->z(), child);
    }
    for (const auto& [z, child] : children) {
        walk(*child, visit);
    }
}

QStringList labelsOf(QQuickItem& item) {
    QString text = item.property("text").toString();
    // An item without a textFormat property reads as 0, which is Qt::PlainText, so its text is
    // taken literally. Otherwise "<b>Hi</b>" is found as "Hi".
    if (item.property("textFormat").toInt() != Qt::PlainText && text.contains('<')) {
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    }
    QStringList labels{text.trimmed()};
    if (const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&item)) {
        labels.append(accessible->text(QAccessible::Name).trimmed());
    }
    // An item with neither text nor name ends up with no labels, so even an empty partial query
    // cannot match it.
    labels.removeAll("");
    labels.removeDuplicates();
    return labels;
}

bool isScrollArea(const QQuickItem& item) {
    return item.inherits("QQuickFlickable");
}

/// Moves a scroll area's content, as far as it goes; false when it did not move.
bool scroll(QQuickItem& area, Qt::Orientation orientation, qreal pixels) {
    const bool vertical = orientation == Qt::Vertical;
    const auto read = [&](const char* alongY, const char* alongX) {
        return area.property(vertical ? alongY : alongX).toReal();
    };
    const qreal origin = read("originY", "originX");
    const qreal first = origin - read("topMargin", "leftMargin");
    // With no margins, an origin of 0, content 1000 high and an area 400 high, the last position
    // is 600, so moving 300 from 500 stops there.
    const qreal last = origin + read("contentHeight", "contentWidth") +
                       read("bottomMargin", "rightMargin") - read("height", "width");
    const qreal from = read("contentY", "contentX");
    // Content smaller than its area puts last before first, and std::clamp needs ordered bounds.
    // The maximum pins such content to its start.
    const qreal to = std::clamp(from + pixels, first, std::max(first, last));
    return to != from && area.setProperty(vertical ? "contentY" : "contentX", to);
}

}  // namespace

Query containing(QString text) {
    Query query(std::move(text));
    query.isPartial = true;
    return query;
}

Query nth(int index, Query query) {
    query.index = index;
    return query;
}

// The query's index plays no part here; all matches are returned and choosing one is left to the
// caller.
QList<QQuickItem*> matchesOf(const Query& query, QQuickItem& root) {
    const auto fits = [&](const QString& label) {
        // Labels are already trimmed. A partial text is not, so a blank at its end, as in "Puzzles
        // Solved: ", has to be found inside the label.
        return query.isPartial ? label.contains(query.text) : label == query.text.trimmed();
    };
    QList<QQuickItem*> matches;
    walk(root, [&](QQuickItem& item) {
        if (std::ranges::none_of(labelsOf(item), fits)) {
            return true;
        }
        // A dialog may be named after a button in it, so only a control hides its children.
        if (!matches.isEmpty() && matches.last()->isAncestorOf(&item)) {
            // Parents are visited before their children, so comparing with the last match is
            // enough. The inner item replaces the outer one, while a second matching child of the
            // same parent is added beside the first.
            matches.removeLast();
        }
        matches.append(&item);
        return !item.inherits("QQuickAbstractButton");
    });
    return matches;
}

QStringList labelsBelow(QQuickItem& root) {
    QStringList labels;
    walk(root, [&](QQuickItem& item) {
        for (const QString& label : labelsOf(item)) {
            // Only neighbouring repeats are dropped, such as a button and the text inside it. The
            // same label further on is listed again.
            if (labels.isEmpty() || labels.last() != label) {
                labels.append(label);
            }
        }
        return true;
    });
    return labels;
}

bool isChecked(QQuickItem& control) {
    const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&control);
    // A control without an accessible interface counts as unchecked.
    return accessible && accessible->state().checked;
}

std::optional<bool> knobRestsOnTheRight(QQuickItem& control) {
    const auto* track = control.property("indicator").value<QQuickItem*>();
    // The knob is taken to be the only child of the indicator, so any other structure gives no
    // answer.
    if (!track || track->childItems().size() != 1) {
        return std::nullopt;
    }
    const auto isRunning = [](const QObject* object) {
        return object->inherits("QQuickAbstractAnimation") && object->property("running").toBool();
    };
    if (std::ranges::any_of(track->findChildren<QObject*>(), isRunning)) {
        return std::nullopt;
    }
    const QQuickItem& knob = *track->childItems().first();
    // Compares centres: in a track 40 wide, a knob 16 wide at x = 22 has its centre at 30, beyond
    // 20, and so rests on the right.
    return knob.x() + knob.width() / 2 > track->width() / 2;
}

void scrollIntoView(QQuickItem& item) {
    // Goes from the innermost area outwards and maps the item anew each time, so an outer area
    // sees where the inner scrolling has left it.
    for (QQuickItem* area = item.parentItem(); area; area = area->parentItem()) {
        if (!isScrollArea(*area)) {
            continue;
        }
        const QRectF bounds = item.mapRectToItem(area, item.boundingRect());
        // Scrolling by this offset centres the item as far as the content allows. In an area 400
        // high, an item centred at 700 asks for 500.
        const QPointF offCentre = bounds.center() - area->boundingRect().center();
        if (bounds.top() < 0 || bounds.bottom() > area->height()) {
            scroll(*area, Qt::Vertical, offCentre.y());
        }
        if (bounds.left() < 0 || bounds.right() > area->width()) {
            scroll(*area, Qt::Horizontal, offCentre.x());
        }
    }
}

std::optional<QPoint> reachableCentreOf(QQuickItem& item) {
    const QPointF centre = item.mapToScene(item.boundingRect().center());
    for (QQuickItem* holder = item.parentItem(); holder; holder = holder->parentItem()) {
        // The topmost item counts as clipping even if it does not say so, since it stands for the
        // edge of the window.
        const bool clips = holder->clip() || !holder->parentItem();
        if (clips && !holder->contains(holder->mapFromScene(centre))) {
            return std::nullopt;
        }
    }
    return centre.toPoint();
}

bool scrollLargestArea(QQuickItem& root, qreal pixels) {
    QQuickItem* largest = nullptr;
    const auto areaOf = [](const QQuickItem* item) { return item->width() * item->height(); };
    walk(root, [&](QQuickItem& item) {
        // On equal size the later area wins, because it is drawn on top.
        if (isScrollArea(item) && item.property("contentHeight").toReal() > item.height() &&
            (!largest || areaOf(&item) >= areaOf(largest))) {
            largest = &item;
        }
        return true;
    });
    return largest && scroll(*largest, Qt::Vertical, pixels);
}

}  // namespace test_support
