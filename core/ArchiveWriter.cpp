/*
 * Encodes values little-endian into one growing string, and objects as tagged records. The first
 * object of a class writes a class record (FFFF, the schema, the name) and takes a number for the
 * class; later objects of that class write 0x8000 plus that number. Classes and objects draw from
 * one counter from 1, and Store for an object may call WriteNew for its elements, so numbers
 * follow the order in which objects appear in the bytes.
 */
#include "ArchiveWriter.h"

#include "ArchiveError.h"
#include "ArchiveRecords.h"
#include "ArchiveTags.h"

namespace hb {

void ArchiveWriter::Reserve(std::size_t bytes) { m_bytes.reserve(bytes); }

// Byte by byte: appending a few bytes as a block costs a library call each.
void ArchiveWriter::WriteU16(std::uint16_t value)
{
    // Low byte first: 0x1234 is written as 34 12.
    m_bytes.push_back(static_cast<char>(value & 0xFF));
    m_bytes.push_back(static_cast<char>(value >> 8));
}

void ArchiveWriter::WriteI16(std::int16_t value) { WriteU16(static_cast<std::uint16_t>(value)); }

void ArchiveWriter::WriteU32(std::uint32_t value)
{
    // Low half first: 0x12345678 is written as 78 56 34 12.
    WriteU16(static_cast<std::uint16_t>(value & 0xFFFF));
    WriteU16(static_cast<std::uint16_t>(value >> 16));
}

void ArchiveWriter::WriteTimestamp(Timestamp t) { WriteU32(static_cast<std::uint32_t>(t.Count())); }

void ArchiveWriter::WriteText(std::string_view text)
{
    if (text.size() > 0xFFFF)
        throw ArchiveError(ArchiveError::TextTooLong);
    // Lengths 0 to 254 fit the single byte; 255 is taken as the marker, so a 255-byte text gets FF
    // FF 00 and a 300-byte one FF 2C 01.
    if (text.size() < 0xFF) {
        m_bytes.push_back(static_cast<char>(text.size()));
    } else {
        m_bytes.push_back(static_cast<char>(0xFF));
        WriteU16(static_cast<std::uint16_t>(text.size()));
    }
    m_bytes.append(text);
}

void ArchiveWriter::WriteCount(std::size_t count)
{
    if (count > 0xFFFF)
        throw ArchiveError(ArchiveError::TooManyItems);
    WriteU16(static_cast<std::uint16_t>(count));
}

std::uint16_t ArchiveWriter::HandOutNumber()
{
    // Checked before the increment, so 0x7FFD is the last number handed out and the counter stops
    // at 0x7FFE.
    if (m_nextNumber >= kFirstNumberOverLimit)
        throw ArchiveError(ArchiveError::TooManyItems);
    return static_cast<std::uint16_t>(m_nextNumber++);
}

template <class T>
std::uint16_t ArchiveWriter::WriteObject(const T& object, ArchiveClass cls)
{
    // A reference, so that the number handed out below is kept for every later object of this
    // class.
    std::uint16_t& classNumber = m_classNumbers[static_cast<std::size_t>(cls)];
    if (classNumber != 0) {
        // With class number 1 the tag is 0x8001.
        WriteU16(static_cast<std::uint16_t>(kClassTagBit | classNumber));
    } else {
        const std::string_view name = ArchiveClassName(cls);
        WriteU16(kNewClassTag);
        WriteU16(kArchiveSchema);
        WriteU16(static_cast<std::uint16_t>(name.size()));
        m_bytes.append(name);
        // The class takes its number before its first object, so in a fresh writer the database
        // class is 1 and the database 2.
        classNumber = HandOutNumber();
    }
    // Taken before Store runs, so the elements that Store writes get higher numbers than their
    // owner.
    const std::uint16_t number = HandOutNumber();
    Store(object, *this);
    return number;
}

std::uint16_t ArchiveWriter::WriteNew(const CDatabase& database) { return WriteObject(database, ArchiveClass::Database); }
std::uint16_t ArchiveWriter::WriteNew(const CProject& project) { return WriteObject(project, ArchiveClass::Project); }
std::uint16_t ArchiveWriter::WriteNew(const CSession& session) { return WriteObject(session, ArchiveClass::Session); }

void ArchiveWriter::WriteEarlier(std::uint16_t number)
{
    static_assert(kNullTag == 0, "number 0 is the tag of no object");
    WriteU16(number);
}

} // namespace hb
