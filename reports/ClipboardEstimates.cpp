#include "ClipboardEstimates.h"

#include "HoursText.h"
#include "ReportContent.h"
#include "ReportDates.h"

#include "core/PeriodTotals.h"

#include <algorithm>
#include <climits>

namespace hb {

namespace {

// A byte count that stops at INT32_MAX instead of wrapping to a negative
// estimate that would pass every limit.
class ByteCount {
public:
    void Add(std::size_t n) { m_total = std::min<std::int64_t>(INT32_MAX, m_total + static_cast<std::int64_t>(n)); }
    std::int32_t Value() const { return static_cast<std::int32_t>(m_total); }

private:
    std::int64_t m_total = 0;
};

// The length of FormatTime(t, "%B, %d %Y at %H:%M"): the month's name plus
// ", dd yyyy at hh:mm", that is 18 characters (every year of the 32-bit range
// has four digits). The month is found through the local month that held the
// previous time, as sessions come mostly in order.
class SessionTimeLength {
public:
    std::size_t operator()(Timestamp t)
    {
        if (!(m_valid && m_monthStart <= t && t < m_nextMonth)) {
            const std::tm fields = LocalFields(t);
            m_nameLength = FormatTime(t, "%B").size();
            m_monthStart = MakeLocalTime(fields.tm_year + 1900, fields.tm_mon + 1, 1, 0, 0, 0);
            m_nextMonth = MakeLocalTime(fields.tm_year + 1900, fields.tm_mon + 2, 1, 0, 0, 0);
            // A month whose bounds cannot be represented is not remembered.
            m_valid = m_monthStart <= t && t < m_nextMonth;
        }
        return m_nameLength + 18;
    }

private:
    bool m_valid = false;
    Timestamp m_monthStart;
    Timestamp m_nextMonth;
    std::size_t m_nameLength = 0;
};

constexpr std::size_t Length(const char* literal) { return std::char_traits<char>::length(literal); }

std::size_t HeadingLength(const CDatabase& db)
{
    std::size_t n = Length("Hourbook Database: ") + db.m_name.size();
    const LoggedSpan span = GetLoggedSpan(db);
    if (span.found)
        n += Length(" from ") + FormatTime(span.from, "%B %d, %Y").size() + Length(" to ") +
             FormatTime(span.to, "%B %d, %Y").size();
    return n;
}

void AddSessions(ByteCount& count, const CProject& project, SessionTimeLength& timeLength)
{
    for (const auto& session : project.m_sessions) {
        count.Add(Length("        Session: ") + session->m_description.size() + 2);
        count.Add(timeLength(session->m_timeIn) + 24);
        count.Add(timeLength(session->m_timeOut) + 84);
    }
}

} // namespace

std::int32_t EstimateDumpText(const CDatabase& db)
{
    ByteCount count;
    count.Add(HeadingLength(db) + 2);
    SessionTimeLength timeLength;
    for (const auto& project : db.m_projects) {
        count.Add(Length("    Project Name: ") + project->m_name.size() + 1);
        AddSessions(count, *project, timeLength);
    }
    return count.Value();
}

std::int32_t EstimateAggregateText(const CDatabase& db)
{
    ByteCount count;
    count.Add(HeadingLength(db) + 2);
    for (const auto& project : db.m_projects)
        count.Add(project->m_name.size() + 16);
    count.Add(118);
    return count.Value();
}

std::int32_t EstimateDetailedText(const CDatabase& db)
{
    std::string name;
    if (!db.m_pSelected || !db.m_pSelected->GetName(name))
        return 0;
    ByteCount count;
    count.Add(Length("Sessions for Project: ") + name.size() + 2);
    SessionTimeLength timeLength;
    AddSessions(count, *db.m_pSelected, timeLength);
    count.Add(58 + 50);
    count.Add(Hours10(ProjectHoursInPeriod(*db.m_pSelected, db.m_periodStart, db.m_periodEnd)).size() + 8);
    return count.Value();
}

std::int32_t EstimateDailyText(CDatabase& db)
{
    ByteCount count;
    count.Add(db.m_name.size() + 45);
    std::size_t perDayNames = 0;
    for (const auto& project : db.m_projects)
        perDayNames += project->m_name.size() + 16;
    ReportDates dates;
    WalkReportDays(db, [&](const ReportDay& day) {
        count.Add(Length("\tfrom\t") + dates.LongLength(day.start) + 15);
        count.Add(Length("\tto\t") + dates.LongLength(day.end) + 62);
        count.Add(perDayNames);
    });
    return count.Value();
}

} // namespace hb
