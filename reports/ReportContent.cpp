#include "ReportContent.h"

#include "BusyCursor.h"
#include "ReportMessages.h"

#include "core/PeriodTotals.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace hb {

const CProject* DetailedReportProject(const CDatabase& db, MessageSink& messages)
{
    if (!db.m_pSelected)
        ShowReportMessage(messages, kMsgSelectProject);
    return db.m_pSelected;
}

LoggedSpan GetLoggedSpan(const CDatabase& db)
{
    LoggedSpan span;
    span.found = GetDatabaseSpan(db, span.from, span.to);
    return span;
}

bool RowShown(double hours, RowRule rule)
{
    return rule == RowRule::Positive ? hours > 0.0 : hours >= 0.01;
}

std::vector<ProjectRow> AggregateRows(const CDatabase& db, RowRule rule)
{
    std::vector<ProjectRow> rows;
    for (const auto& project : db.m_projects) {
        const double hours = ProjectHoursInPeriod(*project, db.m_periodStart, db.m_periodEnd);
        if (RowShown(hours, rule))
            rows.push_back({project.get(), hours});
    }
    return rows;
}

double RowsTotal(const std::vector<ProjectRow>& rows)
{
    double total = 0.0;
    for (const ProjectRow& row : rows)
        total += row.hours;
    return total;
}

std::vector<SessionEntry> ListedSessions(const CProject& project, Timestamp start, Timestamp end)
{
    std::vector<SessionEntry> entries;
    for (auto it = project.m_sessions.rbegin(); it != project.m_sessions.rend(); ++it) {
        const CSession& session = **it;
        if (session.m_timeIn > end || session.m_timeOut < start)
            continue;
        entries.push_back({&session, session.m_timeIn < start ? start : session.m_timeIn,
                           session.m_timeOut > end ? end : session.m_timeOut,
                           SessionHoursInPeriod(session, start, end)});
    }
    return entries;
}

namespace {

constexpr std::int64_t kDaySeconds = 86400;

// Puts the reporting period back when it goes out of scope.
class PeriodGuard {
public:
    explicit PeriodGuard(CDatabase& db) : m_db(db), m_start(db.m_periodStart), m_end(db.m_periodEnd) {}
    ~PeriodGuard()
    {
        m_db.m_periodStart = m_start;
        m_db.m_periodEnd = m_end;
    }
    PeriodGuard(const PeriodGuard&) = delete;
    PeriodGuard& operator=(const PeriodGuard&) = delete;
    Timestamp Start() const { return m_start; }
    Timestamp End() const { return m_end; }

private:
    CDatabase& m_db;
    Timestamp m_start;
    Timestamp m_end;
};

// The session times of a database, arranged for walking the days that start
// at `first` in steps of 86,400 seconds, up to `last`, in order.
class DayIndex {
public:
    DayIndex(const CDatabase& db, std::int64_t first, std::int64_t last)
        : m_first(first)
        , m_touched(last > first ? static_cast<std::size_t>((last - first + kDaySeconds - 1) / kDaySeconds) : 0)
        , m_hours(db.m_projects.size(), 0.0)
    {
        for (std::size_t p = 0; p < db.m_projects.size(); ++p) {
            std::uint32_t order = 0;
            for (const auto& session : db.m_projects[p]->m_sessions) {
                m_byIn.push_back({session.get(), static_cast<std::uint32_t>(p), order++});
                Mark(session->m_timeIn);
                Mark(session->m_timeOut);
            }
        }
    }

    std::size_t Days() const { return m_touched.size(); }

    // Whether some punch-in or punch-out lies strictly inside the day.
    bool Touched(std::size_t day) const { return m_touched[day]; }

    // Hours of every project in [start, end]. Successive calls must come with
    // bounds that never move backwards. Each project's sessions are added
    // front to back, as the project's total adds them.
    const std::vector<double>& Hours(Timestamp start, Timestamp end)
    {
        if (!m_sorted) {
            std::stable_sort(m_byIn.begin(), m_byIn.end(), [](const Entry& a, const Entry& b) {
                return a.session->m_timeIn < b.session->m_timeIn;
            });
            m_sorted = true;
        }
        while (m_next < m_byIn.size() && m_byIn[m_next].session->m_timeIn <= end)
            m_active.push_back(m_byIn[m_next++]);
        std::erase_if(m_active, [start](const Entry& e) { return e.session->m_timeOut < start; });
        std::sort(m_active.begin(), m_active.end(), [](const Entry& a, const Entry& b) {
            return a.project != b.project ? a.project < b.project : a.order < b.order;
        });
        std::fill(m_hours.begin(), m_hours.end(), 0.0);
        for (const Entry& e : m_active)
            m_hours[e.project] += SessionHoursInPeriod(*e.session, start, end);
        return m_hours;
    }

private:
    // Marks the day that holds t strictly inside. A time on a day's start lies
    // inside no day; the last day ends at the latest time there is, so that
    // time lies inside none either.
    void Mark(Timestamp t)
    {
        const std::int64_t offset = t.Count() - m_first;
        if (offset <= 0 || offset % kDaySeconds == 0 || t.Count() == INT32_MAX)
            return;
        const auto day = static_cast<std::size_t>(offset / kDaySeconds);
        if (day < m_touched.size())
            m_touched[day] = true;
    }

    struct Entry {
        const CSession* session;
        std::uint32_t project;
        std::uint32_t order; // position from the front of the project's sessions
    };
    std::int64_t m_first;
    std::vector<bool> m_touched;
    std::vector<Entry> m_byIn;
    std::vector<Entry> m_active;
    bool m_sorted = false;
    std::size_t m_next = 0;
    std::vector<double> m_hours;
};

// The logged span without clipping to any period.
LoggedSpan UnclippedSpan(CDatabase& db)
{
    db.m_periodStart = Timestamp(INT32_MIN);
    db.m_periodEnd = Timestamp(INT32_MAX);
    return GetLoggedSpan(db);
}

} // namespace

void WalkReportDays(CDatabase& db, const std::function<void(const ReportDay&)>& action)
{
    PeriodGuard period(db);
    const LoggedSpan whole = UnclippedSpan(db);
    if (!whole.found)
        return;
    // The logged span is the whole one clipped to the period, as
    // GetDatabaseSpan clips it; one walk over the sessions gives both.
    LoggedSpan logged = whole;
    if (period.Start() > logged.from)
        logged.from = period.Start();
    if (period.End() < logged.to)
        logged.to = period.End();

    const std::tm firstFields = LocalFields(logged.from);
    const std::int64_t first =
        MakeLocalTime(firstFields.tm_year + 1900, firstFields.tm_mon + 1, firstFields.tm_mday, 0, 0, 0).Count();
    const std::int64_t last = std::min(logged.to, period.End()).Count();
    DayIndex index(db, first, last);
    // Days are counted in 64 bits so that a walk ending near the end of the
    // 32-bit range stops instead of wrapping around to 1901.
    for (std::size_t d = 0; d < index.Days(); ++d) {
        const std::int64_t day = first + static_cast<std::int64_t>(d) * kDaySeconds;
        const Timestamp start(static_cast<std::int32_t>(day));
        const Timestamp end(static_cast<std::int32_t>(std::min<std::int64_t>(day + kDaySeconds, INT32_MAX)));
        db.m_periodStart = start;
        db.m_periodEnd = end;
        if (!index.Touched(d))
            continue;
        ReportDay report{start, end, whole, [&index, start, end]() -> const std::vector<double>& {
                             return index.Hours(start, end);
                         }};
        if (report.span.from < start)
            report.span.from = start;
        if (report.span.to > end)
            report.span.to = end;
        action(report);
    }
}

} // namespace hb
