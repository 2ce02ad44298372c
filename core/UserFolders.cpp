/*
 * Gives the program's folder under an XDG-style variable, or under HOME as a fallback.
 */
#include "UserFolders.h"

#include <cstdlib>

namespace hb {

std::string UserFolder(const char* variable, const char* underHome)
{
    const char* base = std::getenv(variable);
    // An unset, empty or relative value falls through to HOME.
    if (base && base[0] == '/')
        return std::string(base) + "/hourbook";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return std::string(home) + "/" + underHome + "/hourbook";
    return {};
}

} // namespace hb
