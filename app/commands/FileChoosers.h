#pragma once
// The database file choosers of the File menu.

#include "platform/desktop/Desktop.h"

namespace hb {

FileChooserOptions NewDatabaseFileDialog();
FileChooserOptions OpenDatabaseFileDialog();
FileChooserOptions SaveAsDatabaseFileDialog();
FileChooserOptions AppendDatabaseFileDialog();
FileChooserOptions MergeCopyFileDialog();
FileChooserOptions ImportFileDialog();

} // namespace hb
