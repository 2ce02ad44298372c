/*
 * Reads a database archive of little-endian fields, either from a buffer given whole or from a
 * source drained block by block through Fill. Each tag is null, a new class record, or a number
 * naming an earlier item. Class records and objects are appended to m_items in reading order, so
 * numbers count from 1. The element and reference readers go through ReadHead. They then either
 * build a new object, whose Load reads its fields through this reader, or return a pointer to one
 * read earlier. Malformed input throws ArchiveError.
 */
#include "ArchiveReader.h"

#include "ArchiveError.h"
#include "ArchiveRecords.h"
#include "ArchiveTags.h"
#include "Database.h"

#include <algorithm>

namespace hb {

ArchiveReader::ArchiveReader(std::string_view bytes) : m_bytes(bytes)
{
    // Every item takes at least its two-byte tag, so this never holds more
    // room than the bytes could fill, and a file of the largest size reads
    // without growing the table.
    m_items.reserve(std::min<std::size_t>(bytes.size() / 2, kFirstNumberOverLimit));
}

ArchiveReader::ArchiveReader(ArchiveSource& source) : m_source(&source) {}

void ArchiveReader::Fill(std::size_t count)
{
    // A buffer-only reader has nothing more to fetch, so running past its end is EndOfData.
    if (!m_source)
        throw ArchiveError(ArchiveError::EndOfData);
    // The bytes taken so far are dropped; those not yet taken move to the
    // front, and the source fills the room behind them.
    constexpr std::size_t kBlock = 65536;
    std::size_t held = m_bytes.size() - m_position;
    const std::size_t left = m_source->Left();
    // Checking against Left first throws before any byte is moved when the source cannot supply
    // what is missing.
    if (count - held > left)
        throw ArchiveError(ArchiveError::EndOfData);
    // Consumed bytes are dropped and counted in m_taken, so the buffer stays near one block
    // however long the source is.
    m_buffer.erase(0, m_position);
    m_taken += m_position;
    m_position = 0;
    // Asks for at least a 64 KiB block but never more than the source has left. With count 10, 4
    // bytes held and 100 left, the buffer becomes 104 bytes.
    m_buffer.resize(held + std::min(std::max(count, kBlock) - held, left));
    while (held < count) {
        const std::size_t read = m_source->Read(m_buffer.data() + held, m_buffer.size() - held);
        // A source that returns 0 early ends the loop, and the shortfall throws below.
        if (read == 0)
            break;
        held += read;
    }
    m_buffer.resize(held);
    // m_bytes now views m_buffer, so any pointer an earlier Take returned is no longer valid.
    m_bytes = m_buffer;
    if (held < count)
        throw ArchiveError(ArchiveError::EndOfData);
}

const unsigned char* ArchiveReader::Take(std::size_t count)
{
    if (m_bytes.size() - m_position < count)
        Fill(count);
    const auto* at = reinterpret_cast<const unsigned char*>(m_bytes.data()) + m_position;
    m_position += count;
    return at;
}

std::uint16_t ArchiveReader::ReadU16()
{
    const unsigned char* b = Take(2);
    // The low byte comes first: bytes 34 12 give 0x1234.
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

std::int16_t ArchiveReader::ReadI16() { return static_cast<std::int16_t>(ReadU16()); }

std::uint32_t ArchiveReader::ReadU32()
{
    const unsigned char* b = Take(4);
    return std::uint32_t(b[0]) | (std::uint32_t(b[1]) << 8) | (std::uint32_t(b[2]) << 16) | (std::uint32_t(b[3]) << 24);
}

std::string ArchiveReader::ReadText() { return std::string(ReadTextBytes()); }

std::string_view ArchiveReader::ReadTextBytes()
{
    // A length byte below 0xFF is the length itself. 0xFF means a 16-bit length follows, so FF 2C
    // 01 comes before a 300-byte text.
    std::size_t length = *Take(1);
    if (length == 0xFF)
        length = ReadU16();
    // The view points into the reader's bytes and lasts only until a read that calls Fill.
    const unsigned char* text = Take(length);
    return std::string_view(reinterpret_cast<const char*>(text), length);
}

void ArchiveReader::CheckRoomForItem() const
{
    // The new item would take number size()+1, and it is refused when that number would reach
    // kFirstNumberOverLimit.
    if (m_items.size() + 1 >= kFirstNumberOverLimit)
        throw ArchiveError(ArchiveError::TooManyItems);
}

ArchiveClass ArchiveReader::ReadClassRecord()
{
    CheckRoomForItem();
    const std::uint16_t schema = ReadU16();
    const std::uint16_t nameLength = ReadU16();
    // An overlong length is rejected as ClassNotFound before its bytes are taken.
    if (nameLength >= kMaxClassNameLength)
        throw ArchiveError(ArchiveError::ClassNotFound);
    const unsigned char* name = Take(nameLength);
    const auto cls = FindArchiveClass(std::string_view(reinterpret_cast<const char*>(name), nameLength));
    if (!cls)
        throw ArchiveError(ArchiveError::ClassNotFound);
    // The schema is checked after the name, so an unknown name reports ClassNotFound even when the
    // schema is also wrong.
    if (schema != kArchiveSchema)
        throw ArchiveError(ArchiveError::SchemaMismatch);
    // A class record takes a number too, with no object.
    m_items.push_back({true, *cls, nullptr});
    return *cls;
}

ArchiveReader::Head ArchiveReader::ReadHead()
{
    const std::uint16_t tag = ReadU16();
    if (tag == kNullTag)
        return {Head::Null, ArchiveClass::Database, nullptr};
    if (tag == kNewClassTag)
        return {Head::New, ReadClassRecord(), nullptr};
    // With the bit set, the tag starts a new object of the class whose record has that number;
    // without it, the tag refers to an object read earlier.
    const bool isNewObject = (tag & kClassTagBit) != 0;
    const std::size_t number = tag & ~kClassTagBit;
    if (number == 0 || number > m_items.size())
        throw ArchiveError(ArchiveError::BadReference);
    const Item& item = m_items[number - 1];
    // A class-bit tag naming an object entry, or a plain tag naming a class record, is
    // BadReference.
    if (item.isClass != isNewObject)
        throw ArchiveError(ArchiveError::BadReference);
    return {isNewObject ? Head::New : Head::Earlier, item.cls, item.object};
}

template <class T>
std::unique_ptr<T> ArchiveReader::ReadNew(const Head& head, ArchiveClass expected)
{
    if (head.cls != expected)
        throw ArchiveError(ArchiveError::WrongClass);
    CheckRoomForItem();
    // The object gets its number before Load runs, so references read during Load, including
    // references to itself, resolve.
    auto object = std::make_unique<T>();
    m_items.push_back({false, head.cls, object.get()});
    Load(*object, *this);
    return object;
}

template <class T>
T* ArchiveReader::ReadEarlier(ArchiveClass expected)
{
    const Head head = ReadHead();
    if (head.kind == Head::Null)
        return nullptr;
    if (head.cls != expected)
        throw ArchiveError(ArchiveError::WrongClass);
    // A reference must point back to an object already read; a new object here is BadReference.
    if (head.kind == Head::New)
        throw ArchiveError(ArchiveError::BadReference);
    return static_cast<T*>(head.object);
}

std::unique_ptr<CDatabase> ArchiveReader::ReadDatabase()
{
    const Head head = ReadHead();
    if (head.kind == Head::Null)
        return nullptr;
    // Nothing has a number yet, so the root is a new object.
    return ReadNew<CDatabase>(head, ArchiveClass::Database);
}

std::unique_ptr<CProject> ArchiveReader::ReadProjectElement()
{
    const Head head = ReadHead();
    // An element is always a new object owned by the returned pointer: null is WrongClass, and an
    // earlier object is BadReference.
    if (head.kind == Head::Null)
        throw ArchiveError(ArchiveError::WrongClass);
    if (head.kind == Head::Earlier)
        throw ArchiveError(ArchiveError::BadReference);
    return ReadNew<CProject>(head, ArchiveClass::Project);
}

std::unique_ptr<CSession> ArchiveReader::ReadSessionElement()
{
    const Head head = ReadHead();
    if (head.kind == Head::Null)
        throw ArchiveError(ArchiveError::WrongClass);
    if (head.kind == Head::Earlier)
        throw ArchiveError(ArchiveError::BadReference);
    return ReadNew<CSession>(head, ArchiveClass::Session);
}

// A null tag gives nullptr; otherwise the object stays owned by the element read that created it.
CProject* ArchiveReader::ReadProjectReference() { return ReadEarlier<CProject>(ArchiveClass::Project); }
CSession* ArchiveReader::ReadSessionReference() { return ReadEarlier<CSession>(ArchiveClass::Session); }

} // namespace hb
