#pragma once
// Decodes a database archive from bytes in memory. Every read checks that the
// bytes are there (ArchiveError EndOfData otherwise) and nothing is allocated
// ahead of the bytes that hold it, so any input is safe to read.
//
// Object references come in three positions:
// - the root of the file, which must be a CDatabase or null;
// - elements of the project array and of a session sequence, which must be
//   new objects of that class: a null element or another class is refused
//   with WrongClass, a number of an object read before with BadReference
//   (it would have two owners);
// - the selected project and a project's open session, which must be null or
//   the number of an object read before, of that class (WrongClass
//   otherwise); a new object there would belong to nobody (BadReference).
// The class of a new object is checked before its fields are read, so a file
// cannot nest objects deeper than database, project, session.

#include "ArchiveClass.h"
#include "Timestamp.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hb {

class CDatabase;
class CProject;
class CSession;

class ArchiveReader {
public:
    explicit ArchiveReader(std::string_view bytes);

    std::uint16_t ReadU16();
    std::int16_t ReadI16();
    std::uint32_t ReadU32();
    std::string ReadText();

    // The root reference: the database, or none when the first tag is 00 00.
    std::unique_ptr<CDatabase> ReadDatabase();
    std::unique_ptr<CProject> ReadProjectElement();
    std::unique_ptr<CSession> ReadSessionElement();
    // None for 00 00, otherwise an object read before.
    CProject* ReadProjectReference();
    CSession* ReadSessionReference();

    std::size_t Position() const { return m_position; }

private:
    struct Item {
        bool isClass;
        ArchiveClass cls;
        void* object; // null for a class record
    };
    struct Head {
        enum Kind { Null, Earlier, New } kind;
        ArchiveClass cls;
        void* object; // for Earlier
    };

    const unsigned char* Take(std::size_t count);
    Head ReadHead();
    ArchiveClass ReadClassRecord();
    template <class T>
    std::unique_ptr<T> ReadNew(const Head& head, ArchiveClass expected);
    template <class T>
    T* ReadEarlier(ArchiveClass expected);

    std::string_view m_bytes;
    std::size_t m_position = 0;
    std::vector<Item> m_items; // number n is m_items[n - 1]
};

} // namespace hb
