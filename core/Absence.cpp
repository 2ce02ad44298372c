/*
 * Tracks overlapping causes of absence as three flags that share one start time; the absence ends
 * when the last flag is cleared. AbsenceToAskAbout then clips an ended absence to the selected
 * project's open session.
 */
#include "Absence.h"

#include <algorithm>

namespace hb {

void AbsenceTracker::Left(AwayCause cause, Timestamp since)
{
    // A fresh absence takes this start. While already away, an earlier report moves the start
    // back: Locked since 10:05 and then Idle since 10:00 gives 10:00.
    if (!IsAway() || since < m_since)
        m_since = since;
    m_causes[static_cast<std::size_t>(cause)] = true;
}

std::optional<AwaySpan> AbsenceTracker::Returned(AwayCause cause, Timestamp at)
{
    bool& held = m_causes[static_cast<std::size_t>(cause)];
    if (!held)
        return std::nullopt;
    held = false;
    if (IsAway())
        return std::nullopt;
    // max keeps the span from running backwards when at is before the start.
    return AwaySpan{m_since, std::max(at, m_since)};
}

bool AbsenceTracker::IsAway() const
{
    return std::find(m_causes.begin(), m_causes.end(), true) != m_causes.end();
}

std::optional<AwaySpan> AbsenceToAskAbout(const CDatabase* database, AwaySpan absence, TimeSpan minimum)
{
    if (!database || !database->m_pSelected)
        return std::nullopt;
    Timestamp punchedIn;
    if (!database->m_pSelected->GetOpenSessionStart(punchedIn))
        return std::nullopt;
    const AwaySpan asked{std::max(absence.from, punchedIn), absence.to};
    if (asked.to < asked.from || asked.Length() < minimum)
        return std::nullopt;
    return asked;
}

} // namespace hb
