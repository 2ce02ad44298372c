#pragma once
// The file choosers of the File menu.

#include "platform/desktop/Desktop.h"

#include <vector>

namespace hb {

FileChooserOptions NewDatabaseFileDialog();
FileChooserOptions OpenDatabaseFileDialog();
FileChooserOptions SaveAsDatabaseFileDialog();
FileChooserOptions AppendDatabaseFileDialog();
FileChooserOptions MergeCopyFileDialog();
FileChooserOptions ImportFileDialog();

// The chooser of File > Export...: one filter for each export format, in the
// order of ExportFormats().
FileChooserOptions ExportFileDialog();
std::vector<FileFilter> ExportFileFilters();

} // namespace hb
