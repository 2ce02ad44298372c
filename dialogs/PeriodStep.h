#pragma once
// The start of a reporting period computed back from its end: a day, a week,
// a calendar month or a calendar year earlier.

#include "core/Timestamp.h"

#include <optional>

namespace hb {

enum class PeriodStep { Day, Week, Month, Year };

// Day and Week subtract exactly 86,400 and 604,800 seconds. Month and Year
// move the end's local calendar fields back, keeping day and time of day (31
// December gives 30 November; days the month before lacks carry over into the
// next month as MakeLocalTime does); nothing for an end in 1970 or earlier.
std::optional<Timestamp> StepBackFrom(Timestamp end, PeriodStep step);

} // namespace hb
