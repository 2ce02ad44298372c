#pragma once
// Names and descriptions as UTF-8 text: what the window shows and what every
// export writes. UTF-8 stays as it is; other bytes (files written on older
// systems) are read as Windows-1252.

#include <string>
#include <string_view>

namespace hb {

std::string ToUtf8Text(std::string_view bytes);

// The UTF-8 text for output of one line (a status bar line, a column):
// every control character (tab, line end, the C0 and C1 controls, DEL) is
// shown as a space, so that a name never splits the line.
std::string ToOneLineText(std::string_view bytes);

} // namespace hb
