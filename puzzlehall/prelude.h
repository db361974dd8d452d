#pragma once

#include "toolkit/async/future.h"
#include "toolkit/async/stream.h"
#include "toolkit/value/value.h"

// The toolkit's everyday vocabulary, which the whole module uses unqualified.

namespace puzzlehall {

using toolkit::Error;
using toolkit::FormatError;
using toolkit::Future;
using toolkit::guarded;
using toolkit::IoError;
using toolkit::make;
using toolkit::Promise;
using toolkit::reportingFailure;
using toolkit::resolved;
using toolkit::share;
using toolkit::SharedObject;
using toolkit::Stream;
using toolkit::StreamController;
using toolkit::Subscription;
using toolkit::TypeError;
using toolkit::unawaited;
using toolkit::Value;
using toolkit::ValueList;
using toolkit::ValueMap;

}  // namespace puzzlehall
