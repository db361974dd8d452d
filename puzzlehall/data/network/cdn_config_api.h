#pragma once

#include "puzzlehall/prelude.h"
#include "toolkit/io/http.h"

namespace puzzlehall {

/// The module configuration's file on the content delivery network.
class CdnConfigApi : public SharedObject {
public:
    /// Asks for the file of this edition and app version.
    Future<toolkit::HttpResponse> fetch() const;
};

}  // namespace puzzlehall
