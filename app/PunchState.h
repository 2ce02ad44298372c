#pragma once
// What the window shows for the selected project's punch state: the punch
// icon and the pushed looks of the two punch buttons.

#include "core/Database.h"

namespace hb {

struct PunchLooks {
    bool punchInPushed = false;
    bool punchOutPushed = false;
    bool operator==(const PunchLooks&) const = default;
};

inline constexpr PunchLooks kLooksNormal{false, false};
inline constexpr PunchLooks kLooksPunchedIn{false, true};
inline constexpr PunchLooks kLooksPunchedOut{true, false};

// 0 with no database or no selected project, else the punched-in icon or the
// punched-out icon.
int PunchIconFor(const CDatabase* database);
PunchLooks PunchLooksFor(const CDatabase* database);

} // namespace hb
