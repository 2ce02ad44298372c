#pragma once
// Decodes a database archive from bytes in memory, or from a source that
// hands out bytes as the reader asks for them (a file), so that only what the
// archive takes is read and the bytes after it never are. Every read checks
// that the bytes are there (ArchiveError EndOfData otherwise) and nothing is
// allocated ahead of the bytes that hold it, so any input is safe to read.
// A reader hands out at most the numbers of the format (1 to 0x7FFD, as the
// writer does): an item beyond them is refused with TooManyItems before it
// is made, so a file's database is never larger than the largest one a save
// can write, however long the file.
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

// Where a reader gets its bytes from, a block at a time.
class ArchiveSource {
public:
    virtual ~ArchiveSource() = default;
    // Puts up to room of the next bytes at into and gives how many; 0 at the
    // end. A failure of the source is thrown and passes through the reader.
    virtual std::size_t Read(char* into, std::size_t room) = 0;
    // The most bytes that Read may still give (a file's size less what was
    // read), so that the reader refuses an item longer than that before it
    // makes room for it; SIZE_MAX when the source cannot tell.
    virtual std::size_t Left() const = 0;
};

class ArchiveReader {
public:
    explicit ArchiveReader(std::string_view bytes);
    // Holds at most one block (64 KiB) or one item beyond it, whichever is
    // larger, of the source's bytes at a time, and never more than the
    // source has left.
    explicit ArchiveReader(ArchiveSource& source);

    std::uint16_t ReadU16();
    std::int16_t ReadI16();
    std::uint32_t ReadU32();
    std::string ReadText();
    // The bytes of a text where they stand in the input, valid until the
    // next read.
    std::string_view ReadTextBytes();

    // The root reference: the database, or none when the first tag is 00 00.
    std::unique_ptr<CDatabase> ReadDatabase();
    std::unique_ptr<CProject> ReadProjectElement();
    std::unique_ptr<CSession> ReadSessionElement();
    // None for 00 00, otherwise an object read before.
    CProject* ReadProjectReference();
    CSession* ReadSessionReference();

    // Bytes taken from the start.
    std::size_t Position() const { return m_taken + m_position; }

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
    void Fill(std::size_t count);
    Head ReadHead();
    ArchiveClass ReadClassRecord();
    // Refuses (TooManyItems) an item whose number would be past the format's
    // last, before the item is read or made.
    void CheckRoomForItem() const;
    template <class T>
    std::unique_ptr<T> ReadNew(const Head& head, ArchiveClass expected);
    template <class T>
    T* ReadEarlier(ArchiveClass expected);

    std::string_view m_bytes;   // the input, or the bytes of the source held in m_buffer
    std::size_t m_position = 0; // in m_bytes
    ArchiveSource* m_source = nullptr;
    std::string m_buffer;
    std::size_t m_taken = 0;    // bytes of the source dropped from m_buffer
    std::vector<Item> m_items; // number n is m_items[n - 1]
};

} // namespace hb
