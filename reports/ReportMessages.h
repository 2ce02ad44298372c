#pragma once
// Messages that stop a report before anything is written, printed or posted.

#include "core/Messages.h"

namespace hb {

inline const Message kMsgSelectProject{"Please select a project in the Project List Box", "FYI"};
inline const Message kMsgNothingInDatabase{"Couldn't find anything in the database?", "FYI"};
inline const Message kMsgNoProjectName{"Could not retrieve a project name?", "Program Error"};
inline const Message kMsgCannotConnectPrinter{"Can't connect to the printer?", "FYI"};
inline const Message kMsgNoDatabasePresent{"There is no database present? Use Open or New in the File menu.", "FYI"};

} // namespace hb
