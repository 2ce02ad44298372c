#include "HoursText.h"

#include "core/HoursText.h"

namespace hb {

// Right-aligning "%10.2f" in a wider field gives the same text as "%N.2f".
std::string Hours10(double hours) { return FormatHours(hours, 10); }
std::string Hours14(double hours) { return FormatHours(hours, 14); }
std::string Hours20(double hours) { return FormatHours(hours, 20); }

} // namespace hb
