/*
 * Enters the canvas component types in a registry, each under a name written out as a string, so
 * that renaming a C++ class does not by itself change the name it is registered under.
 */
#include "lumenstage/scene/canvas/register.h"

#include "lumenstage/scene/canvas/graphics.h"
#include "lumenstage/scene/canvas/pointer_trigger.h"
#include "lumenstage/scene/canvas/scroll_area.h"
#include "lumenstage/scene/canvas/stack.h"
#include "lumenstage/scene/types/registry.h"

namespace lumenstage {

void registerCanvas(Registry& registry) {
    registry.add<Button>("Button")
        .add<Canvas>("Canvas")
        .add<CanvasGroup>("CanvasGroup")
        .add<Image>("Image")
        .add<LayoutRect>("LayoutRect")
        .add<PointerTrigger>("PointerTrigger")
        .add<ScrollArea>("ScrollArea")
        .add<Slider>("Slider")
        .add<Stack>("Stack")
        .add<Text>("Text");
}

}  // namespace lumenstage
