#pragma once

#include <cstdint>

namespace test {

// Counts the allocations that this thread makes from the counter's construction on. Under the
// address sanitizer, which keeps its own operator new, calls of malloc count as well.
class AllocationCounter {
public:
    // Where it does, drawing cannot be measured: the graphics driver calls malloc every frame.
    static const bool COUNTS_MALLOC;

    AllocationCounter();

    uint64_t count() const;

private:
    uint64_t atStart;
};

}  // namespace test
