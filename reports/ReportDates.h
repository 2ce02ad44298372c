#pragma once
// The dates of one report in the regional forms, with the regional settings
// read once when the report starts: a report shows thousands of dates, and
// a change of the settings shows in the next report.

#include "dialogs/RegionalFormats.h"

namespace hb {

class ReportDates {
public:
    ReportDates() : m_settings(ReadRegionalSettings()) {}
    std::string Long(Timestamp t) const { return FormatLongDateTime(t, m_settings); }
    std::string Short(Timestamp t) const { return FormatShortDate(t, m_settings); }

private:
    RegionalSettings m_settings;
};

} // namespace hb
