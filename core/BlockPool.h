#pragma once
// Blocks of one size for the many small objects of a database (its sessions
// and the links of their lists), cut from large chunks instead of taking one
// heap allocation each: a database of 30,000 sessions is then read with a few
// dozen allocations for them instead of 60,000.
//
// Each thread keeps its own list of free blocks, so that taking and giving
// back a block needs no lock, and a block may be given back on another
// thread than the one that took it (a database is read on a thread of its
// own at start-up and released on the window's). The chunks stay for the
// whole run and serve the next database; the free blocks a thread holds when
// it ends are handed on to the next thread that runs out.
//
// Under the address sanitizer a free block is poisoned, so that a use after
// release, or a second release, is still reported.

#include <cstddef>
#include <mutex>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define HB_POOL_POISON(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define HB_POOL_UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define HB_POOL_POISON(block, size) ((void)(block), (void)(size))
#define HB_POOL_UNPOISON(block, size) ((void)(block), (void)(size))
#endif

namespace hb {

template <std::size_t Size, std::size_t Align>
class BlockPool {
    static_assert(Size >= sizeof(void*) && Size % Align == 0 && Align <= alignof(std::max_align_t),
                  "a block holds the link of the free list and keeps its neighbours aligned");

public:
    // A block of Size bytes; throws std::bad_alloc when no chunk can be had.
    static void* Take()
    {
        Local& local = ThisThread();
        if (!local.free && local.next == local.end)
            Refill(local);
        if (FreeBlock* block = local.free) {
            HB_POOL_UNPOISON(block, Size);
            local.free = block->next;
            // The next block taken is read for its link then: fetch it now,
            // while the caller fills this one.
            __builtin_prefetch(local.free);
            return block;
        }
        void* block = local.next;
        local.next += Size;
        HB_POOL_UNPOISON(block, Size);
        return block;
    }

    static void Give(void* block) noexcept
    {
        Local& local = ThisThread();
        auto* freed = static_cast<FreeBlock*>(block);
        freed->next = local.free;
        HB_POOL_POISON(freed, Size);
        local.free = freed;
    }

private:
    static constexpr std::size_t kChunkBytes = 64 * 1024;
    // The start of a chunk links it to the one before, which keeps every
    // chunk reachable for the leak checker; the blocks follow, aligned.
    static constexpr std::size_t kChunkHead = Align > sizeof(void*) ? Align : sizeof(void*);
    static constexpr std::size_t kBlocksPerChunk = (kChunkBytes - kChunkHead) / Size;

    struct FreeBlock {
        FreeBlock* next;
    };

    // What the whole process shares, under its lock: the free blocks of
    // threads that have ended, and the chain of chunks.
    struct Shared {
        std::mutex mutex;
        FreeBlock* free = nullptr;
        void* chunks = nullptr;
    };

    // A thread's own: its free blocks and the unused rest of its newest
    // chunk. When the thread ends, its free blocks go to the shared list;
    // the rest of the chunk stays unused.
    struct Local {
        FreeBlock* free = nullptr;
        char* next = nullptr;
        char* end = nullptr;

        ~Local()
        {
            if (!free)
                return;
            FreeBlock* last = free;
            for (;;) {
                HB_POOL_UNPOISON(last, Size);
                FreeBlock* const following = last->next;
                if (!following)
                    break;
                HB_POOL_POISON(last, Size);
                last = following;
            }
            Shared& shared = Everyone();
            const std::lock_guard<std::mutex> lock(shared.mutex);
            last->next = shared.free;
            HB_POOL_POISON(last, Size);
            shared.free = free;
            // Blocks given back later, as the process ends, start a list of their own.
            free = nullptr;
        }
    };

    // Never destroyed, so that the chunks stay reachable to the end.
    static Shared& Everyone()
    {
        static Shared* shared = new Shared;
        return *shared;
    }

    static Local& ThisThread()
    {
        thread_local Local local;
        return local;
    }

    // The free blocks of ended threads when there are any, else a new chunk.
    static void Refill(Local& local)
    {
        Shared& shared = Everyone();
        const std::lock_guard<std::mutex> lock(shared.mutex);
        if (shared.free) {
            local.free = shared.free;
            shared.free = nullptr;
            return;
        }
        char* chunk = static_cast<char*>(::operator new(kChunkBytes));
        *reinterpret_cast<void**>(chunk) = shared.chunks;
        shared.chunks = chunk;
        local.next = chunk + kChunkHead;
        local.end = local.next + kBlocksPerChunk * Size;
        HB_POOL_POISON(local.next, kBlocksPerChunk * Size);
    }
};

} // namespace hb

#undef HB_POOL_POISON
#undef HB_POOL_UNPOISON
