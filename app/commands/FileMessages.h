#pragma once
// The messages of the File commands that name the chosen file: by its name
// without the directory, as the file chooser shows it.

#include "core/Messages.h"

#include <string>

namespace hb {

std::string FileTitleOf(const std::string& path);

// The file failed while being opened or read: "Opening %s returned 0x%1x."
// with the system's error number, caption "File Open Error".
Message FileOpenErrorMessage(const std::string& path, int systemError);

// Memory ran out while reading the file: "CMemory Exception in reading %s",
// caption "Error".
Message MemoryErrorMessage(const std::string& path);

// What the open commands show for a read that the system failed (the errno
// of OpenedDatabase): the memory message for ENOMEM, the file error otherwise.
Message ReadFailureMessage(const std::string& path, int systemError);

// Nothing could be read from the file: "Reading %s", caption "File Reading Error".
Message FileReadingErrorMessage(const std::string& path);

} // namespace hb
