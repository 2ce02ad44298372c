#include "HoursText.h"

#include <cstdio>

namespace hb {

namespace {

std::string Format(const char* pattern, double hours)
{
    char buffer[400];
    const int n = std::snprintf(buffer, sizeof buffer, pattern, hours);
    return std::string(buffer, n < 0 ? 0 : static_cast<std::size_t>(n));
}

} // namespace

// Right-aligning "%10.2f" in a wider field gives the same text as "%N.2f".
std::string Hours10(double hours) { return Format("%10.2f", hours); }
std::string Hours14(double hours) { return Format("%14.2f", hours); }
std::string Hours20(double hours) { return Format("%20.2f", hours); }

} // namespace hb
