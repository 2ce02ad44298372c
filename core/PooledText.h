#pragma once
// The text of a session, kept in a block from a pool sized for it instead of
// a heap allocation of its own: a database of 30,000 sessions is then read
// with a few dozen allocations for their texts. Texts up to 256 bytes take a
// block of the next multiple of 16 bytes; longer ones come from the heap.
//
// It reads like the std::string it stands in for (size, empty, comparison,
// conversion to std::string and std::string_view) and is set from any text.

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

namespace hb {

class PooledText {
public:
    PooledText() noexcept = default;
    PooledText(std::string_view text);
    PooledText(const PooledText& other) : PooledText(std::string_view(other)) {}
    PooledText(PooledText&& other) noexcept;
    ~PooledText();

    // Takes a copy of text, which may be a part of this text itself. Throws
    // std::bad_alloc with this text unchanged when no block can be had.
    PooledText& operator=(std::string_view text);
    PooledText& operator=(const PooledText& other) { return *this = std::string_view(other); }
    PooledText& operator=(PooledText&& other) noexcept;

    std::size_t size() const noexcept { return m_size; }
    bool empty() const noexcept { return m_size == 0; }
    operator std::string_view() const noexcept { return {m_text, m_size}; }
    operator std::string() const { return std::string(m_text, m_size); }

    friend bool operator==(const PooledText& text, std::string_view other) noexcept
    {
        return std::string_view(text) == other;
    }

private:
    char* m_text = nullptr; // null when empty
    std::size_t m_size = 0;
};

std::ostream& operator<<(std::ostream& out, const PooledText& text);

} // namespace hb
