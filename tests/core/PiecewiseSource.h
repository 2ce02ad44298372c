#pragma once
// An archive source over bytes in memory that hands them out in pieces of a
// fixed size, as a file or a pipe may, and counts how many it gave. It tells
// the reader how many bytes it has left, as a file does, or like a pipe
// cannot tell.

#include "core/ArchiveReader.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace hb::test {

class PiecewiseSource : public ArchiveSource {
public:
    PiecewiseSource(std::string bytes, std::size_t piece, bool tellsLeft = true)
        : m_bytes(std::move(bytes))
        , m_piece(piece)
        , m_tellsLeft(tellsLeft)
    {
    }

    std::size_t Read(char* into, std::size_t room) override
    {
        const std::size_t n = std::min({room, m_piece, m_bytes.size() - m_given});
        m_bytes.copy(into, n, m_given);
        m_given += n;
        return n;
    }
    std::size_t Left() const override { return m_tellsLeft ? m_bytes.size() - m_given : SIZE_MAX; }

    std::size_t Given() const { return m_given; }

private:
    std::string m_bytes;
    std::size_t m_piece;
    bool m_tellsLeft;
    std::size_t m_given = 0;
};

} // namespace hb::test
