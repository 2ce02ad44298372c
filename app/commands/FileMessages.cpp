/*
 * Builds the File commands' error messages around the file's title, which is the path after its
 * last '/'.
 */
#include "FileMessages.h"

#include <cerrno>
#include <cstdio>

namespace hb {

std::string FileTitleOf(const std::string& path)
{
    // Only '/' separates directories: "docs/a.tim" gives "a.tim", and a path without one is
    // returned whole.
    const std::string::size_type slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

Message FileOpenErrorMessage(const std::string& path, int systemError)
{
    char code[16];
    // Hex without leading zeros: error 13 prints as "d", so the text reads "0xd"; a negative value
    // prints as its unsigned form.
    std::snprintf(code, sizeof code, "%1x", static_cast<unsigned>(systemError));
    return {"Opening " + FileTitleOf(path) + " returned 0x" + code + ".", "File Open Error", MessageButtons::Ok,
            MessageIcon::Exclamation};
}

Message MemoryErrorMessage(const std::string& path)
{
    return {"CMemory Exception in reading " + FileTitleOf(path), "Error", MessageButtons::Ok, MessageIcon::Exclamation};
}

Message ReadFailureMessage(const std::string& path, int systemError)
{
    return systemError == ENOMEM ? MemoryErrorMessage(path) : FileOpenErrorMessage(path, systemError);
}

Message FileReadingErrorMessage(const std::string& path)
{
    return {"Reading " + FileTitleOf(path), "File Reading Error", MessageButtons::Ok, MessageIcon::Exclamation};
}

} // namespace hb
