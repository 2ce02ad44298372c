#pragma once
// Sessions the export tests write, at times whose local form the tests know:
// they run with TZ set to Central European time (UTC+1, UTC+2 in summer).

#include "core/ExportSelection.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>

namespace hb::test {

inline constexpr Timestamp kDecember1At0800Utc{1796112000};  // 09:00 local
inline constexpr Timestamp kDecember1At1030Utc{1796121000};  // 11:30 local
inline constexpr Timestamp kMarch29At0030Utc{1774744200};    // 01:30 local, before the clocks go forward
inline constexpr Timestamp kMarch29At0130Utc{1774747800};    // 03:30 local, after
inline constexpr Timestamp kOctober25At0030Utc{1792888200};  // 02:30 local, before the clocks go back
inline constexpr Timestamp kOctober25At0130Utc{1792891800};  // 02:30 local again, after

inline ExportedSession Closed(std::string project, Timestamp start, Timestamp end, std::string description = "")
{
    return {std::move(project), start, end, std::move(description)};
}

inline ExportedSession Open(std::string project, Timestamp start, std::string description = "")
{
    return {std::move(project), start, std::nullopt, std::move(description)};
}

// A table case's name as the name of its test: letters and digits, the rest '_'.
struct CaseName {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const
    {
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    }
};

} // namespace hb::test
