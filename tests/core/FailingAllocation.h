#pragma once
// Allocation failures on demand. A test binary that links FailingAllocation.cpp
// has the global operator new replaced: one chosen allocation then fails
// with std::bad_alloc, as it would when memory runs out.

#include <cstddef>

namespace hb::test {

// The n-th allocation from now fails (1: the next one); 0 fails none.
void FailAllocationNumber(long n);
// The next allocation of exactly this many bytes fails; 0 fails none.
void FailAllocationOfSize(std::size_t bytes);
// Whether the failure asked for has happened (and so is used up).
bool AllocationFailed();

} // namespace hb::test
