#pragma once
// Allocation failures on demand. A test binary that links FailingAllocation.cpp
// has the global operator new replaced: one chosen allocation then fails
// with std::bad_alloc, as it would when memory runs out. The bytes that
// allocations ask for are counted as well.

#include <cstddef>

namespace hb::test {

// The n-th allocation from now fails (1: the next one); 0 fails none.
void FailAllocationNumber(long n);
// The next allocation of exactly this many bytes fails; 0 fails none.
void FailAllocationOfSize(std::size_t bytes);
// Whether the failure asked for has happened (and so is used up).
bool AllocationFailed();

// Starts counting the bytes that allocations ask for anew from 0.
void ResetAllocatedBytes();
// The bytes asked for since then, released or not.
std::size_t AllocatedBytes();

} // namespace hb::test
