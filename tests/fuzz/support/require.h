#pragma once

#include <cstdio>
#include <cstdlib>

namespace fuzz {

/// Makes a broken promise a finding, as a crash is.
inline void require(bool holds, const char* promise) {
    if (!holds) {
        std::fprintf(stderr, "Broken: %s\n", promise);
        std::abort();
    }
}

}  // namespace fuzz
