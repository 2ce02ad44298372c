/*
 * Swaps the database's reporting period for today's local day on construction and restores the
 * saved period on destruction.
 */
#include "TodaysPeriod.h"

namespace hb {

TodaysPeriod::TodaysPeriod(CDatabase& db) : m_db(db), m_start(db.m_periodStart), m_end(db.m_periodEnd)
{
    const LocalDay today = LocalDayOf(Now());
    db.m_periodStart = today.start;
    db.m_periodEnd = today.end;
}

TodaysPeriod::~TodaysPeriod()
{
    m_db.m_periodStart = m_start;
    m_db.m_periodEnd = m_end;
}

} // namespace hb
