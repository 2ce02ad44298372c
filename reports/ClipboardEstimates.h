#pragma once
// Size estimates of the clipboard text of each report, in bytes. They are
// heuristics that decide the size of the clipboard block and whether a report
// is refused; they do not equal the length of the text written.

#include "core/Database.h"

#include <cstdint>

namespace hb {

// Each is at most INT32_MAX: a sum that would go past it stays there.
std::int32_t EstimateAggregateText(const CDatabase& db);
std::int32_t EstimateDetailedText(const CDatabase& db);
std::int32_t EstimateDumpText(const CDatabase& db);
// Walks the report's days: the period is the day's meanwhile and is put back.
std::int32_t EstimateDailyText(CDatabase& db);

} // namespace hb
