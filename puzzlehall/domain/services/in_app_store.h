#pragma once

#include "puzzlehall/platform.h"

namespace puzzlehall {

/// The host's store channel, which the module asks only whether the app is a test build.
class InAppStore : public SharedObject {
public:
    /// No answer means no. Fails as any call to the host may.
    Future<bool> isSandbox() const {
        co_return (co_await channel_.invoke("isSandbox")).boolOr(false);
    }

private:
    toolkit::MethodChannel channel_ = hostChannel("store");
};

}  // namespace puzzlehall
