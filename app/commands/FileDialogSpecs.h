#pragma once
// The four database file choosers of the File menu.

#include "platform/Desktop.h"

namespace hb {

FileDialogSpec NewDatabaseFileDialog();
FileDialogSpec OpenDatabaseFileDialog();
FileDialogSpec SaveAsDatabaseFileDialog();
FileDialogSpec AppendDatabaseFileDialog();

} // namespace hb
