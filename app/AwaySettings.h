#pragma once
// The settings of time away from the computer, section [Away] of the settings
// file: whether to ask on coming back (key Ask, default 0), after how many
// minutes away (Minutes, default 10), and whether to punch out when the
// computer sleeps or shuts down (PunchOutOnSleep, default 0). Read when
// needed, written when the user changes them.

#include "core/Absence.h"

namespace hb {

struct AwayOptions {
    bool askOnReturn = false;
    int minutes = kDefaultAwayMinutes; // 1 to kMaxAwayMinutes
    bool punchOutOnSleep = false;

    friend bool operator==(const AwayOptions&, const AwayOptions&) = default;
};

// A stored number of minutes outside 1 to kMaxAwayMinutes reads as the
// default.
AwayOptions ReadAwayOptions();
bool WriteAwayOptions(const AwayOptions& options);

} // namespace hb
