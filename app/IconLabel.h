#pragma once
// The text of the minimised window's label: the selected project's name and,
// while it is punched in, the elapsed session time, cut from the front to the
// icon label length.

#include "core/Database.h"

#include <cstdint>
#include <optional>
#include <string>

namespace hb {

// Nothing when the label is to stay as it is: no database, no selected
// project, an empty name, or a punch-in time later than now.
std::optional<std::string> IconLabelText(const CDatabase* database, Timestamp now, std::int16_t maxLength);

// "1:05", "123:04": whole hours and minutes of the span.
std::string ElapsedText(TimeSpan elapsed);

} // namespace hb
