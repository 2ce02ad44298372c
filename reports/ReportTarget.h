#pragma once
// What the report commands and their dialogs need from the main window. The
// window implements it; tests use a fake, so every button's order of steps
// runs without a display.

#include "core/Database.h"

#include <string>

namespace hb {

class Desktop;

class ReportTarget {
public:
    virtual ~ReportTarget() = default;
    virtual CDatabase* OpenDatabase() = 0;
    // The file the open database was read from and is saved to.
    virtual std::string DatabasePath() const = 0;
    virtual Desktop& GetDesktop() = 0;
    // Disabled while a print job runs, so that no second report starts.
    virtual void EnableMainWindow(bool enabled) = 0;
};

} // namespace hb
