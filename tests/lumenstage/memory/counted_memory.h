#pragma once

#include <cstddef>

// These tests are a program of their own, because it replaces the allocator to count.
namespace lumenstage {

/// How many blocks the calling thread has asked for so far.
std::size_t allocationsMade();
/// The size of all blocks, of any thread, that have not been given back.
std::ptrdiff_t bytesInUse();
/// The most that bytesInUse() has been since the last call of forgetPeak().
std::ptrdiff_t peakBytesInUse();
void forgetPeak();

}  // namespace lumenstage
