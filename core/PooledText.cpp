/*
 * Stores text in blocks sized by class: 1 to 256 bytes map to sixteen BlockPool instances in
 * 16-byte steps, longer text uses new[], and empty text holds no memory. Allocate and Release must
 * get the same size so that both pick the same pool, which is why m_size always matches the block
 * that m_text holds.
 */
#include "PooledText.h"

#include "BlockPool.h"

#include <array>
#include <cstring>
#include <ostream>
#include <utility>

namespace hb {
namespace {

constexpr std::size_t kStep = 16;
constexpr std::size_t kPooledSizes = 16; // blocks of 16, 32, ... 256 bytes

template <std::size_t... Step>
constexpr auto MakeTakers(std::index_sequence<Step...>)
{
    // Entry i is the Take of the pool of 16 * (i + 1) bytes: index 0 is the 16-byte pool and index
    // 15 the 256-byte pool. kGive follows the same order.
    return std::array<void* (*)(), sizeof...(Step)>{&BlockPool<kStep * (Step + 1), alignof(void*)>::Take...};
}

template <std::size_t... Step>
constexpr auto MakeGivers(std::index_sequence<Step...>)
{
    return std::array<void (*)(void*) noexcept, sizeof...(Step)>{&BlockPool<kStep * (Step + 1), alignof(void*)>::Give...};
}

constexpr auto kTake = MakeTakers(std::make_index_sequence<kPooledSizes>());
constexpr auto kGive = MakeGivers(std::make_index_sequence<kPooledSizes>());

// The pool of a text of size bytes, counted from 0; kPooledSizes and above
// for a text the heap holds.
std::size_t PoolOf(std::size_t size) { return (size - 1) / kStep; }

char* Allocate(std::size_t size)
{
    // Size 0 returns before PoolOf, where size - 1 would wrap around to the largest size_t.
    if (size == 0)
        return nullptr;
    // For example, 17 bytes gives (17 - 1) / 16 = 1, the 32-byte pool; 256 gives 15; and 257 gives
    // 16, which goes to the heap.
    const std::size_t pool = PoolOf(size);
    if (pool < kPooledSizes)
        return static_cast<char*>(kTake[pool]());
    return new char[size];
}

void Release(char* text, std::size_t size) noexcept
{
    if (size == 0)
        return;
    const std::size_t pool = PoolOf(size);
    if (pool < kPooledSizes)
        kGive[pool](text);
    else
        delete[] text;
}

} // namespace

PooledText::PooledText(std::string_view text) : m_text(Allocate(text.size())), m_size(text.size())
{
    if (m_size != 0)
        std::memcpy(m_text, text.data(), m_size);
}

PooledText::PooledText(PooledText&& other) noexcept
    : m_text(std::exchange(other.m_text, nullptr)), m_size(std::exchange(other.m_size, 0))
{
}

PooledText::~PooledText() { Release(m_text, m_size); }

PooledText& PooledText::operator=(std::string_view text)
{
    // A text of the same block size is copied in place; memmove, because it
    // may be a part of this text.
    if (m_size != 0 && text.size() != 0 && PoolOf(m_size) == PoolOf(text.size()) && PoolOf(m_size) < kPooledSizes) {
        std::memmove(m_text, text.data(), text.size());
        m_size = text.size();
        return *this;
    }
    // The new block is taken and filled before the old one is released. A throw then leaves this
    // text unchanged, and a text pointing into the old block is still valid while it is copied.
    char* const copy = Allocate(text.size());
    if (!text.empty())
        std::memcpy(copy, text.data(), text.size());
    Release(m_text, m_size);
    m_text = copy;
    m_size = text.size();
    return *this;
}

PooledText& PooledText::operator=(PooledText&& other) noexcept
{
    // Without this check, a self-move would release the block and then take back the freed pointer
    // as its own.
    if (this != &other) {
        Release(m_text, m_size);
        m_text = std::exchange(other.m_text, nullptr);
        m_size = std::exchange(other.m_size, 0);
    }
    return *this;
}

std::ostream& operator<<(std::ostream& out, const PooledText& text) { return out << std::string_view(text); }

} // namespace hb
