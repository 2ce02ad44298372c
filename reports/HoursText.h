#pragma once
// Hours as reports print them: rounded to two decimals, right-aligned.

#include <string>

namespace hb {

// "%10.2f": at least 10 characters.
std::string Hours10(double hours);
// Hours10 right-aligned in 14 characters.
std::string Hours14(double hours);
// Hours10 right-aligned in 20 characters.
std::string Hours20(double hours);

} // namespace hb
