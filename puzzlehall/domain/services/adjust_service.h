#pragma once

#include "puzzlehall/prelude.h"

namespace puzzlehall {

/// Install attribution. It keeps the last campaign that the SDK reported in the preferences.
class AdjustService : public SharedObject {
public:
    /// The first call loads the module configuration and, if that has an app token, starts the SDK.
    static Future<std::shared_ptr<AdjustService>> getInstance();

private:
    Future<void> setupAdjust() const;
};

}  // namespace puzzlehall
