#pragma once
// Names and descriptions as UTF-8 text: what the window shows and what every
// export writes. UTF-8 stays as it is; other bytes (files written on older
// systems) are read as Windows-1252.

#include <string>
#include <string_view>

namespace hb {

std::string ToUtf8Text(std::string_view bytes);

} // namespace hb
