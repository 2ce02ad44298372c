#pragma once
// The program's folders among the user's own, as the XDG base directories
// place them: the variable's folder when it names an absolute path, else
// the usual place under the home folder.

#include <string>

namespace hb {

// "$variable/hourbook", else "$HOME/underHome/hourbook"; empty when neither
// names an absolute path.
std::string UserFolder(const char* variable, const char* underHome);

} // namespace hb
