#pragma once
// The facts of a Hamster database file, read through SQLite without changing
// the file.

#include "core/ImportReaders.h"

#include <string>
#include <vector>

namespace hb {

struct HamsterDatabase {
    std::vector<HamsterFact> facts; // in the order of their ids
    std::string unreadable;         // why the file cannot be read: missing, locked, an I/O error
    std::string notHamster;         // why it is not a Hamster database: not SQLite, damaged, other tables
};

// Opens the file read-only (the path as a file name, never as a URI) and
// reads every fact with the names of its activity and category.
HamsterDatabase ReadHamsterDatabase(const std::string& path);

} // namespace hb
