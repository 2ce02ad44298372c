#pragma once
// The writer's table from each object already written to its number: open
// addressing on the object's address, kept at most half full. A save looks
// up every object it writes, so this stays a flat array without a node per
// entry.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace hb {

class ArchiveObjectNumbers {
public:
    // Room for this many objects without growing.
    void Reserve(std::size_t objects);
    // The object's number, or 0 when it has none yet.
    std::uint16_t Find(const void* object) const;
    // Gives the object a number; the object must have none yet.
    void Add(const void* object, std::uint16_t number);

private:
    struct Slot {
        const void* object = nullptr;
        std::uint16_t number = 0;
    };
    std::size_t SlotOf(const void* object) const;
    void Grow(std::size_t capacity);

    std::vector<Slot> m_slots;
    std::size_t m_count = 0;
};

} // namespace hb
