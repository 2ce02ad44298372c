/*
 * Probes linearly from a hashed slot until it finds the object or an empty slot. Add doubles the
 * table before it would pass half full, so some slot is always empty and every probe ends.
 */
#include "ArchiveObjectNumbers.h"

namespace hb {

std::size_t ArchiveObjectNumbers::SlotOf(const void* object) const
{
    // Fibonacci hashing of the address; the low bits of heap addresses are zero.
    const auto key = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(object));
    const std::size_t mask = m_slots.size() - 1;
    // The mask needs a power-of-two size, which Reserve and Grow keep; taking bits from the
    // product's upper half spreads addresses that differ only in high bits.
    std::size_t slot = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
    while (m_slots[slot].object && m_slots[slot].object != object)
        slot = (slot + 1) & mask;
    return slot;
}

void ArchiveObjectNumbers::Grow(std::size_t capacity)
{
    std::vector<Slot> old = std::move(m_slots);
    m_slots.assign(capacity, Slot{});
    for (const Slot& s : old)
        if (s.object)
            m_slots[SlotOf(s.object)] = s;
}

void ArchiveObjectNumbers::Reserve(std::size_t objects)
{
    std::size_t capacity = 16;
    // Reserve(20) gives 64: 16 and 32 are both below the 40 needed.
    while (capacity < 2 * objects)
        capacity *= 2;
    if (capacity > m_slots.size())
        Grow(capacity);
}

std::uint16_t ArchiveObjectNumbers::Find(const void* object) const
{
    if (m_slots.empty())
        return 0;
    return m_slots[SlotOf(object)].number;
}

void ArchiveObjectNumbers::Add(const void* object, std::uint16_t number)
{
    // With 16 slots the 8th object still fits (2×8 = 16), while the 9th doubles the table to 32.
    if (2 * (m_count + 1) > m_slots.size())
        Grow(m_slots.empty() ? 16 : 2 * m_slots.size());
    m_slots[SlotOf(object)] = {object, number};
    ++m_count;
}

} // namespace hb
