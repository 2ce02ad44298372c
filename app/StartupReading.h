#pragma once
// What start-up reads before anything is drawn: the settings file, read once
// and held for the whole start, and the saved database, read on a thread of
// its own (see DatabaseReadAhead). The program makes it first thing, before
// the application object, so that the read of the database overlaps the
// making of that object as well as of the window. The start-up steps take the
// read at step 4 as ever.

#include "core/DatabaseReadAhead.h"
#include "platform/settings/Profile.h"

#include <string>

namespace hb {

class StartupReading {
public:
    StartupReading();

    // The saved database's path; empty when none is saved.
    const std::string& DatabasePath() const { return m_path; }
    DatabaseReadAhead& ReadAhead() { return m_readAhead; }

private:
    ProfileReading m_settings;
    std::string m_path;
    DatabaseReadAhead m_readAhead;
};

} // namespace hb
