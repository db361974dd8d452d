#pragma once

#include <string>

#include "lumenstage/components/feeds/generic_json_parser.h"
#include "lumenstage/scene/math/vectors.h"

namespace lumenstage {

/// Takes its object's local position from a feed, axis by axis.
class JSONObjectPlacer : public Component {
public:
    static void describe(ComponentType<JSONObjectPlacer>& type);

    void PlaceObject();

    /// An axis is read at `PathCommon` followed directly by its extension, unless that is empty.
    std::string PathCommon;
    std::string xExtension;
    std::string yExtension;
    std::string zExtension;
    Handle<GenericJSONParser> parser;
    bool DeactivateIfInvalid = false;
    /// Shows a toast for each axis that is not a number.
    bool ErrorIfInvalid = false;
    /// What such an axis is set to.
    Vec3 DefaultLocalPos{0};

private:
    void lookUp(int axis, const std::string& extension);
    void setAxis(int axis, const std::string& text);
};

}  // namespace lumenstage
