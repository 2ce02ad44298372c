#include "TodaysPeriod.h"

namespace hb {

TodaysPeriod::TodaysPeriod(CDatabase& db) : m_db(db), m_start(db.m_periodStart), m_end(db.m_periodEnd)
{
    const std::tm today = LocalFields(Now());
    const int year = today.tm_year + 1900;
    const int month = today.tm_mon + 1;
    db.m_periodStart = MakeLocalTime(year, month, today.tm_mday, 0, 0, 0);
    db.m_periodEnd = MakeLocalTime(year, month, today.tm_mday, 23, 59, 59);
}

TodaysPeriod::~TodaysPeriod()
{
    m_db.m_periodStart = m_start;
    m_db.m_periodEnd = m_end;
}

} // namespace hb
