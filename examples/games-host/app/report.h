#pragma once

#include "examples/games-host/app/module_link.h"

namespace games_host {

/// The line that tells what a vendor's or the device's service would have received, without
/// tokens, cookie values or copied texts. Empty for questions and for what the window shows.
QString reportOf(const Message& message);

}  // namespace games_host
