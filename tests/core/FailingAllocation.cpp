/*
 * Replaces every global operator new and delete so tests can make a chosen allocation throw
 * std::bad_alloc and can count the bytes asked for. The hb::test functions set the shared globals.
 * Both throwing forms of new consult them through ShouldFail before calling malloc.
 */
#include "tests/core/FailingAllocation.h"

#include <cstdlib>
#include <new>

namespace {

long g_countdown = 0;
std::size_t g_failingSize = 0;
bool g_failed = false;
std::size_t g_allocatedBytes = 0;

bool ShouldFail(std::size_t size)
{
    // The countdown fires on the n-th call only; at zero the guard keeps it disarmed.
    if (g_countdown > 0 && --g_countdown == 0)
        return true;
    // The size trigger disarms itself after firing once.
    if (g_failingSize != 0 && size == g_failingSize) {
        g_failingSize = 0;
        return true;
    }
    return false;
}

void* Allocate(std::size_t size)
{
    if (ShouldFail(size)) {
        g_failed = true;
        throw std::bad_alloc();
    }
    g_allocatedBytes += size;
    // malloc(0) may give null, so a zero-byte request asks for one byte.
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

} // namespace

namespace hb::test {

void FailAllocationNumber(long n)
{
    g_countdown = n;
    g_failed = false;
}

void FailAllocationOfSize(std::size_t bytes)
{
    g_failingSize = bytes;
    g_failed = false;
}

bool AllocationFailed() { return g_failed; }

void ResetAllocatedBytes() { g_allocatedBytes = 0; }

std::size_t AllocatedBytes() { return g_allocatedBytes; }

} // namespace hb::test

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
// The forms that give nullptr instead of throwing are never made to fail;
// they are replaced only so that every allocation and release pairs
// malloc with free.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size ? size : 1); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size ? size : 1); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
