#pragma once
#include <cstddef>

// Counts the heap allocations (operator new) made by the calling thread while counting is on.
// The replaced operator new lives in AllocationCounter.cpp, linked into the test and bench
// programs only.
class AllocationCounter {
public:
    static void Start();
    // Stops counting; the allocations since Start.
    static std::size_t Stop();
    static std::size_t Count();
};
