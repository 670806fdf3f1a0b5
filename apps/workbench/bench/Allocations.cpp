#include <cstdlib>
#include <new>

#include "apps/workbench/bench/Measurement.h"

namespace {

thread_local size_t allocations = 0;

}  // namespace

// The address sanitizer has an allocator of its own, and the figures of such a build mean nothing anyway.
#ifndef __SANITIZE_ADDRESS__

void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size > 0 ? size : 1)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

#endif

size_t Workbench::CountAllocations(const std::function<void()>& action) {
    size_t before = allocations;
    action();
    return allocations - before;
}
