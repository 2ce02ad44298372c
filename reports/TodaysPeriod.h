#pragma once
// The reporting period of Today's Activity: the current day from 00:00:00 to
// 23:59:59 local time, for as long as this object lives; the user's period
// comes back when it goes, whatever ended the report.

#include "core/Database.h"

namespace hb {

class TodaysPeriod {
public:
    explicit TodaysPeriod(CDatabase& db);
    ~TodaysPeriod();
    TodaysPeriod(const TodaysPeriod&) = delete;
    TodaysPeriod& operator=(const TodaysPeriod&) = delete;

private:
    CDatabase& m_db;
    Timestamp m_start;
    Timestamp m_end;
};

} // namespace hb
