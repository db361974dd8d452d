#pragma once

#include <string>

#include "lumenstage/scene/types/fwd.h"

namespace lumenstage {

/// A place on earth, in degrees (north and east positive) and metres.
struct LLAPoint {
    static void describe(RecordType<LLAPoint>& type);

    float latitude = 0;
    float longitude = 0;
    float altitude = 0;
    std::string title;
    std::string description;
    std::string URL;
};

}  // namespace lumenstage
