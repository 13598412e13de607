#include "support/AllocationCounter.h"

#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ADDRESS_SANITIZER
#endif
#endif

namespace {

thread_local uint64_t allocations = 0;

}  // namespace

#ifdef ADDRESS_SANITIZER

const bool test::AllocationCounter::COUNTS_MALLOC = true;

// The sanitizer calls this for every allocation; replacing operator new would blunt its checks.
extern "C" void __sanitizer_malloc_hook(const volatile void*, size_t) {
    ++allocations;
}

#else

const bool test::AllocationCounter::COUNTS_MALLOC = false;

// The array and non-throwing forms of the standard library lead to these.
void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

#endif

namespace test {

AllocationCounter::AllocationCounter() : atStart(allocations) {}

uint64_t AllocationCounter::count() const {
    return allocations - atStart;
}

}  // namespace test
