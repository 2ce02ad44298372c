#pragma once
// Encodes a database archive into memory: little-endian values, length-prefixed
// texts and numbered object references. Class records and objects share one
// sequence of numbers from 1; an object already written is referred to by the
// number it was given, which the caller keeps.

#include "ArchiveClass.h"
#include "Timestamp.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace hb {

class CDatabase;
class CProject;
class CSession;

class ArchiveWriter {
public:
    // Room for the given number of bytes, so that writing does not grow the
    // buffer on the way.
    void Reserve(std::size_t bytes);

    void WriteU16(std::uint16_t value);
    void WriteI16(std::int16_t value);
    void WriteU32(std::uint32_t value);
    void WriteTimestamp(Timestamp t);
    // Length below 255: one byte; otherwise FF and the 16-bit length.
    // Throws ArchiveError TextTooLong above 65,535 bytes.
    void WriteText(std::string_view text);
    // A 16-bit element count; throws ArchiveError TooManyItems above 65,535.
    void WriteCount(std::size_t count);

    // A new object: its new-object tag (with the class record the first
    // time) followed by its fields. Gives the number the object was given.
    // Throws ArchiveError TooManyItems when the number 0x7FFE would be
    // handed out.
    std::uint16_t WriteNew(const CDatabase& database);
    std::uint16_t WriteNew(const CProject& project);
    std::uint16_t WriteNew(const CSession& session);
    // A reference to an object written before, by its number; 0 writes the
    // 00 00 of no object.
    void WriteEarlier(std::uint16_t number);

    const std::string& Bytes() const { return m_bytes; }
    std::string TakeBytes() { return std::move(m_bytes); }

private:
    template <class T>
    std::uint16_t WriteObject(const T& object, ArchiveClass cls);
    std::uint16_t HandOutNumber();

    std::string m_bytes;
    std::array<std::uint16_t, 3> m_classNumbers{};
    std::uint32_t m_nextNumber = 1;
};

} // namespace hb
