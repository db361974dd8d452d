/*
 * Finds what lies under a screen point on the enabled canvases. Each canvas that yields a ray
 * becomes a sheet, the sheets are sorted into drawing order, and the walk through each one appends
 * its hits in that order too. One reversal at the end puts the topmost object first.
 */
#include "lumenstage/scene/canvas/hit_test.h"

#include <algorithm>
#include <tuple>

#include "lumenstage/scene/canvas/graphics.h"
#include "lumenstage/scene/canvas/scroll_area.h"
#include "lumenstage/scene/scene.h"

namespace lumenstage {
namespace {

struct Sheet {
    const Canvas* canvas;
    Ray ray;

    /// Greater for the one that is drawn later.
    auto depthOrder() const {
        const bool onScreen = canvas->space == CanvasSpace::Screen;
        // Negated so that nearer ranks as later: of canvases 3 and 8 away, -3 is the greater.
        const float nearness = -glm::distance(ray.origin, canvas->transform().position());
        // Compared from left to right. Screen canvases all have nearness 0, which leaves the
        // decision to sortingOrder; the id settles ties, so the order is stable between calls.
        return std::tuple(onScreen, onScreen ? 0 : nearness, canvas->sortingOrder, canvas->id());
    }
};

bool catchesTouches(const SceneObject& object) {
    return findEnabled<Control>(object) ||
           std::ranges::any_of(object.findAll<Graphic>(), [](const Graphic* graphic) {
               return graphic->enabled() && graphic->raycastTarget;
           });
}

/// Appends in drawing order.
void collect(SceneObject& object, const Ray& ray, std::vector<SceneObject*>& hits) {
    const LayoutRect* rect = object.find<LayoutRect>();
    const std::optional<Vec2> point = rect ? rect->pointUnder(ray) : std::nullopt;
    const bool inside = point && rect->contains(*point);
    const CanvasGroup* group = findEnabled<CanvasGroup>(object);
    // Either case also shuts out everything below. For other objects a miss does not end the walk,
    // since a child may reach outside its parent's rectangle.
    if ((group && !group->blocksRaycasts) || (!inside && object.find<ScrollArea>())) {
        return;
    }
    if (inside && catchesTouches(object)) {
        hits.push_back(&object);
    }
    for (const auto& child : object.children()) {
        // An enabled nested canvas is a sheet of its own, and would have its objects listed twice.
        if (child->activeSelf() && !child->find<Canvas>()) {
            collect(*child, ray, hits);
        }
    }
}

}  // namespace

std::vector<SceneObject*> canvasObjectsAt(const Scene& scene, Vec2 screenPoint) {
    std::vector<Sheet> sheets;
    scene.forEachEnabled<Canvas>([&](const Canvas& canvas) {
        if (const std::optional<Ray> ray = canvas.rayThrough(screenPoint)) {
            sheets.push_back({&canvas, *ray});
        }
    });
    std::ranges::sort(sheets, {}, &Sheet::depthOrder);

    std::vector<SceneObject*> hits;
    for (const Sheet& sheet : sheets) {
        collect(sheet.canvas->object(), sheet.ray, hits);
    }
    std::ranges::reverse(hits);
    return hits;
}

}  // namespace lumenstage
