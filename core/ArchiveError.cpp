/*
 * Gives each archive failure cause a fixed name, which also becomes the exception's what() text.
 */
#include "ArchiveError.h"

namespace hb {

const char* ArchiveCauseName(ArchiveError::Cause cause)
{
    switch (cause) {
    case ArchiveError::EndOfData: return "EndOfData";
    case ArchiveError::BadReference: return "BadReference";
    case ArchiveError::ClassNotFound: return "ClassNotFound";
    case ArchiveError::SchemaMismatch: return "SchemaMismatch";
    case ArchiveError::WrongClass: return "WrongClass";
    case ArchiveError::TooManyItems: return "TooManyItems";
    case ArchiveError::TextTooLong: return "TextTooLong";
    }
    // Reached only for a value outside the enumerators, such as an integer cast to Cause.
    return "Unknown";
}

ArchiveError::ArchiveError(Cause cause) : std::runtime_error(ArchiveCauseName(cause)), m_cause(cause) {}

} // namespace hb
