#include "tests/lumenstage/memory/counted_memory.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include <LinearMath/btAlignedAllocator.h>
#include <malloc.h>

namespace {

thread_local std::size_t allocations = 0;
std::atomic<std::ptrdiff_t> peak = 0;

void raisePeak(std::ptrdiff_t inUse) {
    std::ptrdiff_t known = peak.load();
    while (inUse > known && !peak.compare_exchange_weak(known, inUse)) {
    }
}

}  // namespace

std::size_t lumenstage::allocationsMade() {
    return allocations;
}

#if __has_feature(address_sanitizer)
// The sanitizer has an allocator of its own, and calls the hooks for each block. Its own figure
// for the bytes in use was seen to drift by megabytes after some earlier tests in the process, so
// the hooks keep the count: the size asked for, given back as the block is freed.
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void* block);

namespace {

std::atomic<std::ptrdiff_t> bytes = 0;

}  // namespace

extern "C" void __sanitizer_malloc_hook(const volatile void* /*block*/, std::size_t size) {
    ++allocations;
    raisePeak(bytes += static_cast<std::ptrdiff_t>(size));
}

extern "C" void __sanitizer_free_hook(const volatile void* block) {
    bytes -= static_cast<std::ptrdiff_t>(__sanitizer_get_allocated_size(block));
}

std::ptrdiff_t lumenstage::bytesInUse() {
    return bytes.load();
}
#else
namespace {

std::atomic<std::ptrdiff_t> bytes = 0;

}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    void* block = std::malloc(size + (size == 0));
    raisePeak(bytes += static_cast<std::ptrdiff_t>(malloc_usable_size(block)));
    return block ? block : throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    bytes -= static_cast<std::ptrdiff_t>(malloc_usable_size(block));
    std::free(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept {
    operator delete(block);
}

std::ptrdiff_t lumenstage::bytesInUse() {
    return bytes.load();
}
#endif

std::ptrdiff_t lumenstage::peakBytesInUse() {
    return peak.load();
}

void lumenstage::forgetPeak() {
    peak = bytesInUse();
}

namespace {

// The physics library allocates with malloc unless it is told otherwise.
const bool physicsIsCounted = [] {
    btAlignedAllocSetCustom([](std::size_t size) { return ::operator new(size); },
                            [](void* block) { ::operator delete(block); });
    return true;
}();

}  // namespace
