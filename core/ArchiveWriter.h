#pragma once
// Encodes a database archive into memory: little-endian values, length-prefixed
// texts and numbered object references. Class records and objects share one
// sequence of numbers from 1; an object already written is referred to by its
// number.

#include "ArchiveClass.h"
#include "ArchiveObjectNumbers.h"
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
    // Room for the given number of bytes and objects, so that writing does
    // not grow the buffer or the table of numbers on the way.
    void Reserve(std::size_t bytes, std::size_t objects);

    void WriteU16(std::uint16_t value);
    void WriteI16(std::int16_t value);
    void WriteU32(std::uint32_t value);
    void WriteTimestamp(Timestamp t);
    // Length below 255: one byte; otherwise FF and the 16-bit length.
    // Throws ArchiveError TextTooLong above 65,535 bytes.
    void WriteText(std::string_view text);
    // A 16-bit element count; throws ArchiveError TooManyItems above 65,535.
    void WriteCount(std::size_t count);

    // An object reference: 00 00 for none, the number of an object already
    // written, or a new-object tag (with the class record the first time)
    // followed by the object's fields. Throws ArchiveError TooManyItems when
    // the number 0x7FFE would be handed out.
    void WriteReference(const CDatabase* database);
    void WriteReference(const CProject* project);
    void WriteReference(const CSession* session);

    const std::string& Bytes() const { return m_bytes; }
    std::string TakeBytes() { return std::move(m_bytes); }

private:
    template <class T>
    void WriteObject(const T* object, ArchiveClass cls);
    std::uint16_t HandOutNumber();

    std::string m_bytes;
    ArchiveObjectNumbers m_objectNumbers;
    std::array<std::uint16_t, 3> m_classNumbers{};
    std::uint32_t m_nextNumber = 1;
};

} // namespace hb
