#pragma once
// The one way both imports (hourbook-cli import and the window's File >
// Import...) go from a path to the sessions it holds: a Hamster database
// through SQLite, every other format as the file's bytes.

#include "core/ImportFormat.h"

#include <string>

namespace hb {

struct ImportSource {
    std::string error;     // why the file cannot be read: missing, unreadable, too large, locked
    ImportReading reading; // the sessions, or why the file is not of its format
};

// The file read in the format; Auto takes a file that begins as an SQLite
// database for a Hamster database and tells any other from its content.
// Tags mapped to projects are for a timew export (see ReadImport).
ImportSource ReadImportSource(const std::string& path, ImportFormat format, const TagProjects& tagProjects = {});

} // namespace hb
