#pragma once
// What the project editor needs from the main window: the open database and
// its path, saving it there, and rebuilding the project list.

#include "core/Database.h"

#include <string>

namespace hb {

class EditProjectHost {
public:
    virtual ~EditProjectHost() = default;

    // The open database, or nullptr when none is open.
    virtual CDatabase* OpenDatabase() = 0;
    // The main window's database path: a full path, "Untitled" or empty.
    virtual std::string DatabasePath() const = 0;
    // Saves the open database to the database path with a backup copy; a
    // failed save shows its own message and gives false.
    virtual bool SaveDatabase() = 0;
    // Rebuilds the main window's project list, keeping the selection.
    virtual void FillProjectList() = 0;
};

} // namespace hb
