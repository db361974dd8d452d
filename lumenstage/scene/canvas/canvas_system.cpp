/*
 * Hooks touches and layout into the frame's phases. Canvases are fitted first, rectangles then
 * settle against the resulting sizes, and stacks are arranged last.
 */
#include "lumenstage/scene/canvas/canvas_system.h"

#include "lumenstage/scene/canvas/stack.h"
#include "lumenstage/scene/scene.h"

namespace lumenstage {

template <class T>
void CanvasSystem::callEach(void (T::*step)()) {
    scene_.forEachEnabled<T>(
        [&](T& component) { scene_.guard(component, [&] { (component.*step)(); }); });
}

CanvasSystem::CanvasSystem(Scene& scene) : scene_(scene), pointer_(scene) {
    // Both steps capture `this`, so the system must stay in place while the scene can run them.
    scene.addStep(FramePhase::Pointer, [this] { pointer_.step(); });
    scene.addStep(FramePhase::Layout, [this] {
        callEach(&Canvas::fit);
        callEach(&LayoutRect::settle);
        callEach(&Stack::arrange);
    });
}

}  // namespace lumenstage
