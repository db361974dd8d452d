#pragma once

#include "puzzlehall/prelude.h"

namespace puzzlehall {

/// Opens the boxes, fills the locator and starts the outside services, on top of what
/// `registerPlatform` has registered. It needs no network. It catches nothing: when it fails, the
/// module cannot be shown.
Future<void> initializeApp();

}  // namespace puzzlehall
