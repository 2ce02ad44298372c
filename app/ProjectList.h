#pragma once
// The entries of the main window's project list and the menu items whose
// state follows whether a database is open.

#include "core/Database.h"

#include <span>
#include <string>
#include <vector>

namespace hb {

// The names of the database's projects, empty names left out, sorted without
// regard to case; names equal but for case keep their database order.
std::vector<std::string> ProjectListEntries(const CDatabase& database);

// The entry to highlight for the selected project: the first entry that
// begins with its name, case not counting; -1 for none or an empty name.
int ProjectListSelection(const std::vector<std::string>& entries, const CDatabase& database);

// Menu items enabled while a database is open and grayed otherwise.
std::span<const int> DatabaseCommandIds();

} // namespace hb
