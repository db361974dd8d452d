/*
 * Places an object by asking a feed for up to three coordinates, each with its own lookup. An
 * answer reads the present position, changes one axis and writes it back, so answers may come at
 * different times without undoing each other. Text that is not a number can raise a toast, switch
 * the object off, or both, and the axis takes its default in each case.
 */
#include "lumenstage/components/feeds/json_object_placer.h"

#include "lumenstage/components/toast/scenic_toast.h"
#include "lumenstage/scene/types/component_type.h"
#include "lumenstage/utilities/number_text.h"

namespace lumenstage {

void JSONObjectPlacer::describe(ComponentType<JSONObjectPlacer>& type) {
    type.field("PathCommon", &JSONObjectPlacer::PathCommon)
        .field("xExtension", &JSONObjectPlacer::xExtension)
        .field("yExtension", &JSONObjectPlacer::yExtension)
        .field("zExtension", &JSONObjectPlacer::zExtension)
        .field("parser", &JSONObjectPlacer::parser)
        .field("DeactivateIfInvalid", &JSONObjectPlacer::DeactivateIfInvalid)
        .field("ErrorIfInvalid", &JSONObjectPlacer::ErrorIfInvalid)
        .field("DefaultLocalPos", &JSONObjectPlacer::DefaultLocalPos)
        .operation("PlaceObject", &JSONObjectPlacer::PlaceObject);
}

void JSONObjectPlacer::PlaceObject() {
    lookUp(0, xExtension);
    lookUp(1, yExtension);
    lookUp(2, zExtension);
}

void JSONObjectPlacer::lookUp(int axis, const std::string& extension) {
    if (!extension.empty()) {
        // A path without text brings no callback, so that axis keeps its present value and does
        // not take the default.
        parser->GetJSONString(
            PathCommon + extension,
            [self = Handle(this), axis](const auto& text) { self->setAxis(axis, text); });
    }
}

void JSONObjectPlacer::setAxis(int axis, const std::string& text) {
    constexpr float kToastSeconds = 2;
    Vec3 position = transform().localPosition();
    const std::optional<float> number = parseNumber(text);
    if (!number && ErrorIfInvalid) {
        // Relies on X, Y and Z following one another in the character set: axis 1 gives 'Y'.
        const std::string letter(1, static_cast<char>('X' + axis));
        ScenicToast::DisplayToast(*this, "Error in data format: " + letter + " axis.",
                                  kToastSeconds);
    }
    if (!number && DeactivateIfInvalid) {
        object().setActive(false);
    }
    position[axis] = number.value_or(DefaultLocalPos[axis]);
    transform().setLocalPosition(position);
}

}  // namespace lumenstage
