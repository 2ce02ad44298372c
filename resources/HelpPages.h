#pragma once
// The help pages compiled into the program and the help contexts they show.

#include <string_view>

namespace hb {

// The resource path of the page for a help context; the index for context 0
// and for any context without a page of its own.
std::string_view HelpPageFor(int context);

} // namespace hb
