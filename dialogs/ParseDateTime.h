#pragma once
// Reads a moment typed in a date field and a time field in the regional short
// forms that FormatShortDate and FormatTimeOfDay write.

#include "core/Messages.h"
#include "core/Timestamp.h"

#include <optional>
#include <string_view>

namespace hb {

// The moment, with second 0, as local time. The first fault found is shown in
// one message and gives nothing; a date order or clock setting without a typed
// form gives nothing without a message. A moment that a timestamp cannot hold
// (after 19 January 2038 03:14:07 UTC) is refused with the year message.
std::optional<Timestamp> ParseDateTime(std::string_view dateText, std::string_view timeText, MessageSink& messages);

} // namespace hb
