#pragma once
// Hours as the program prints them: fixed point with two decimals,
// right-aligned in a field, always with a decimal point whatever locale the
// desktop has set for the process (the text of printf's "%W.2f" in the "C"
// locale).

#include <string>

namespace hb {

std::string FormatHours(double hours, std::size_t width);

} // namespace hb
