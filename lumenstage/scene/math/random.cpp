/*
 * Draws whole numbers and fractions from a single 64-bit state that each draw advances, so equal
 * seeds give equal sequences.
 */
#include "lumenstage/scene/math/random.h"

#include <cstdlib>
#include <random>

namespace lumenstage {

Random::Random() : state_(std::random_device()()) {}

int Random::wholeNumber(int from, int to) {
    // In 64 bits, since the span of two ints can exceed an int. A negative span counts down: from
    // 5 to 2 gives 5, 4 or 3.
    const std::int64_t span = std::int64_t{to} - from;
    if (span == 0) {
        return from;
    }
    const auto offset = static_cast<std::int64_t>(next() % std::abs(span));
    return static_cast<int>(span > 0 ? from + offset : from - offset);
}

float Random::fraction() {
    return static_cast<float>(next() >> 40) / (1 << 24);
}

// SplitMix64.
std::uint64_t Random::next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

}  // namespace lumenstage
