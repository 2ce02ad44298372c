/*
 * Maps the project editor's help context to its page and every other context to the index.
 */
#include "resources/HelpPages.h"

#include "resources/ResourceIds.h"

namespace hb {

std::string_view HelpPageFor(int context)
{
    if (context == kHelpProjectEditor)
        return ":/help/project-editor.html";
    return ":/help/index.html";
}

} // namespace hb
