/*
 * Each pass walks the enabled canvases and updates one lasting item per scene object, so that the
 * item tree follows the object tree. Entries are kept by object id from pass to pass, and the pass
 * number tells which of them were reached this time. Those whose object is gone are dropped, and
 * those just left out are hidden. A press asked for during the walk is only noted, and its button
 * is clicked when the walk is over.
 */
#include "lumenstage/device/canvas/canvas_painter.h"

#include <cstdint>
#include <unordered_map>
#include <utility>

#include <QMatrix4x4>

#include "lumenstage/device/canvas/drawn_node.h"
#include "lumenstage/device/render/stage.h"
#include "lumenstage/device/render/surface_model.h"
#include "lumenstage/scene/scene.h"

namespace lumenstage {
namespace {

/// In the object's own space. An item counts from there, and downwards.
Vec2 topLeftOf(const SceneObject& object) {
    const LayoutRect* rect = object.find<LayoutRect>();
    return rect ? rect->corner() + Vec2(0, rect->size().y) : Vec2(0);
}

/// From an object's item to its parent's, with depth flattened.
QMatrix4x4 placementOf(const SceneObject& object) {
    const Transform& transform = object.transform();
    const Vec2 right = transform.localRotation() * (kRight * transform.localScale().x);
    const Vec2 up = transform.localRotation() * (kUp * transform.localScale().y);
    const Vec2 own = topLeftOf(object);
    const Vec2 origin =
        Vec2(transform.localPosition()) + right * own.x + up * own.y - topLeftOf(*object.parent());
    // The scene's y points up and the item's down, so the terms that mix x with y change sign, as
    // does the vertical offset. Take an unturned, unscaled child of 40 by 20, centred at (10, 5)
    // in a parent of 200 by 100 that is centred on its own origin: origin is (10, 5) + (-20, 10) -
    // (-100, 50) = (90, -35), and the item lands at (90, 35).
    return QTransform(right.x, -right.y, -up.x, up.y, origin.x, -origin.y);
}

class CanvasPainter final : public Painter {
public:
    explicit CanvasPainter(Stage& stage) : stage_(stage) {}

    void paint(Scene& scene) override {
        ++pass_;
        const Camera* camera = Camera::first(scene);
        scene.forEachEnabled<Canvas>([&](Canvas& canvas) {
            if (canvas.space == CanvasSpace::Screen) {
                scene.guard(canvas, [&] { paintOnScreen(canvas); });
            } else if (camera && camera->cullingMask.contains(canvas.object().layer())) {
                scene.guard(canvas, [&] { paintInWorld(canvas); });
            }
        });
        std::erase_if(entries_, [](const auto& entry) { return !entry.second.object; });
        for (auto& [id, entry] : entries_) {
            // Only the previous pass matters: an entry last shown before that is hidden already,
            // and DrawnNode::show() makes it visible again when its object returns.
            if (entry.lastShown == pass_ - 1) {
                entry.node.item().setVisible(false);
            }
        }
        // Last, since a click may change the hierarchy.
        if (const Handle<Button> button = std::exchange(requested_, {})) {
            // The request was taken out of requested_ before the click, so a click that throws is
            // not repeated in the next pass.
            scene.guard(*button, [&] { button->click(); });
        }
    }

private:
    struct Entry {
        Entry(SceneObject& shown, Stage& stage) : object(shown), node(stage, stage.overlay()) {}

        Handle<SceneObject> object;
        /// The 3D node of a world canvas.
        std::unique_ptr<QObject> carrier;
        // Declared after the carrier and so destroyed before it, as the item may hang in the
        // carrier's sheet.
        DrawnNode node;
        std::uint64_t lastShown = 0;
    };

    Entry& entryOf(SceneObject& object) {
        // Builds an Entry only for an id not yet known, so a known object keeps its items from
        // earlier passes.
        return entries_.try_emplace(object.id(), object, stage_).first->second;
    }

    void paintOnScreen(const Canvas& canvas) {
        QQuickItem& item = paintTree(canvas.object(), stage_.overlay(), QMatrix4x4());
        // Among equals the younger canvas lies on top, as it does for touches.
        item.setZ(canvas.sortingOrder + 1 - 1 / static_cast<double>(canvas.id() + 1));
    }

    void paintInWorld(const Canvas& canvas) {
        std::unique_ptr<QObject>& carrier = entryOf(canvas.object()).carrier;
        if (!carrier) {
            carrier = stage_.create("WorldSheet", stage_.world());
        }
        placeNode(*carrier, canvas.transform());
        const Vec3 scale = canvas.transform().worldScale();
        carrier->setProperty("scale", QVector3D(scale.x, scale.y, 1));
        QQuickItem& sheet = *carrier->property("sheet").value<QQuickItem*>();
        if (!sheet.window()) {
            // Qt 6.4 takes a sheet into the window in the first frame after a change, and misses
            // that if the frame is a screenshot. This asks again.
            sheet.setVisible(false);
            sheet.setVisible(true);
        }
        const Vec2 origin = topLeftOf(canvas.object());
        // Shifts the tree so that the object's own origin, not its top left corner, falls on the
        // sheet's origin.
        paintTree(canvas.object(), sheet, QTransform::fromTranslate(origin.x, -origin.y));
    }

    QQuickItem& paintTree(SceneObject& object, QQuickItem& parent, const QMatrix4x4& placement) {
        Entry& entry = entryOf(object);
        entry.lastShown = pass_;
        QQuickItem& item = entry.node.item();
        item.setParentItem(&parent);
        item.setProperty("placement", placement);
        entry.node.show(object);
        if (entry.node.takePressRequest()) {
            // A later request in the same pass replaces an earlier one, so at most one button is
            // clicked per pass.
            requested_ = object.find<Button>();
        }
        int order = 0;
        for (const auto& child : object.children()) {
            // A nested canvas is left out because paint() visits it as a canvas of its own.
            // Skipped children still count in order, so z is the child's index among its siblings.
            if (child->activeSelf() && !child->find<Canvas>()) {
                paintTree(*child, item, placementOf(*child)).setZ(order);
            }
            ++order;
        }
        return item;
    }

    Stage& stage_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::uint64_t pass_ = 0;
    Handle<Button> requested_;
};

}  // namespace

std::unique_ptr<Painter> makeCanvasPainter(Stage& stage) {
    return std::make_unique<CanvasPainter>(stage);
}

}  // namespace lumenstage
