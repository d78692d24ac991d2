/*
 * Replaces the global allocation operators so that benchmarks can count one thread's allocations.
 */
#include "Allocations.h"

#include <cstdlib>

namespace {

thread_local long allocations = 0;

}  // namespace

long CountAllocations() {
    return allocations;
}

void* operator new(std::size_t size) {
    ++allocations;
    // `malloc(0)` may return null, which would look like a failure here.
    void* memory = std::malloc(size > 0 ? size : 1);
    if (!memory) std::abort();
    return memory;
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
