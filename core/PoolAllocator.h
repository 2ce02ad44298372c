#pragma once
// An allocator that takes single objects from a BlockPool of their size, for
// the nodes of the lists a database holds many of; anything larger comes from
// the heap as usual. All of them are equal, so lists may hand nodes to each
// other.

#include "BlockPool.h"

#include <cstddef>
#include <memory>

namespace hb {

template <class T>
class PoolAllocator {
public:
    using value_type = T;

    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t count)
    {
        if (count == 1)
            return static_cast<T*>(Blocks::Take());
        return std::allocator<T>().allocate(count);
    }

    void deallocate(T* object, std::size_t count) noexcept
    {
        if (count == 1)
            Blocks::Give(object);
        else
            std::allocator<T>().deallocate(object, count);
    }

    friend bool operator==(const PoolAllocator&, const PoolAllocator&) { return true; }

private:
    using Blocks = BlockPool<sizeof(T), alignof(T)>;
};

} // namespace hb
