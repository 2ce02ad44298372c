#pragma once
// The one error of the database archive: why a read or write stopped.

#include <stdexcept>

namespace hb {

class ArchiveError : public std::runtime_error {
public:
    enum Cause {
        EndOfData,      // the bytes end inside an item
        BadReference,   // a tag names no item of its kind, or a reference points outside its owner
        ClassNotFound,  // a class record names no known class
        SchemaMismatch, // a class record with a schema other than 0
        WrongClass,     // an object, or a missing object, where another class is expected
        TooManyItems,   // the writer or reader would hand out the number 0x7FFE, or a count exceeds 16 bits
        TextTooLong,    // the writer was given a text longer than 65,535 bytes
    };

    explicit ArchiveError(Cause cause);
    Cause GetCause() const { return m_cause; }

private:
    Cause m_cause;
};

// The cause's name, e.g. "EndOfData".
const char* ArchiveCauseName(ArchiveError::Cause cause);

} // namespace hb
