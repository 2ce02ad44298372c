#include "ArchiveWriter.h"

#include "ArchiveError.h"
#include "ArchiveRecords.h"
#include "ArchiveTags.h"

namespace hb {

void ArchiveWriter::Reserve(std::size_t bytes, std::size_t objects)
{
    m_bytes.reserve(bytes);
    m_objectNumbers.Reserve(objects);
}

void ArchiveWriter::WriteU16(std::uint16_t value)
{
    const char bytes[2] = {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
    m_bytes.append(bytes, 2);
}

void ArchiveWriter::WriteI16(std::int16_t value) { WriteU16(static_cast<std::uint16_t>(value)); }

void ArchiveWriter::WriteU32(std::uint32_t value)
{
    const char bytes[4] = {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF),
                           static_cast<char>((value >> 16) & 0xFF), static_cast<char>(value >> 24)};
    m_bytes.append(bytes, 4);
}

void ArchiveWriter::WriteTimestamp(Timestamp t) { WriteU32(static_cast<std::uint32_t>(t.Count())); }

void ArchiveWriter::WriteText(std::string_view text)
{
    if (text.size() > 0xFFFF)
        throw ArchiveError(ArchiveError::TextTooLong);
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
    if (m_nextNumber >= kFirstNumberOverLimit)
        throw ArchiveError(ArchiveError::TooManyItems);
    return static_cast<std::uint16_t>(m_nextNumber++);
}

template <class T>
void ArchiveWriter::WriteObject(const T* object, ArchiveClass cls)
{
    if (!object) {
        WriteU16(kNullTag);
        return;
    }
    if (const std::uint16_t number = m_objectNumbers.Find(object)) {
        WriteU16(number);
        return;
    }
    std::uint16_t& classNumber = m_classNumbers[static_cast<std::size_t>(cls)];
    if (classNumber != 0) {
        WriteU16(static_cast<std::uint16_t>(kClassTagBit | classNumber));
    } else {
        const std::string_view name = ArchiveClassName(cls);
        WriteU16(kNewClassTag);
        WriteU16(kArchiveSchema);
        WriteU16(static_cast<std::uint16_t>(name.size()));
        m_bytes.append(name);
        classNumber = HandOutNumber();
    }
    m_objectNumbers.Add(object, HandOutNumber());
    Store(*object, *this);
}

void ArchiveWriter::WriteReference(const CDatabase* database) { WriteObject(database, ArchiveClass::Database); }
void ArchiveWriter::WriteReference(const CProject* project) { WriteObject(project, ArchiveClass::Project); }
void ArchiveWriter::WriteReference(const CSession* session) { WriteObject(session, ArchiveClass::Session); }

} // namespace hb
