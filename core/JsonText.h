#pragma once
// A UTF-8 text as a JSON string: quotes, backslashes and control characters
// escaped, everything else as it is.

#include <string>
#include <string_view>

namespace hb {

void AppendJsonString(std::string& out, std::string_view utf8);

} // namespace hb
