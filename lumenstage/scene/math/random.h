#pragma once

#include <cstdint>

namespace lumenstage {

/// A small generator for effects and authored chance; not for secrets.
class Random {
public:
    /// Starts from an unpredictable seed.
    Random();
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// From `from` up to but excluding `to`; `from` when the two are equal.
    int wholeNumber(int from, int to);

    /// From 0 up to but excluding 1.
    float fraction();

private:
    std::uint64_t next();

    std::uint64_t state_;
};

}  // namespace lumenstage
