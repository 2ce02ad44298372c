/*
 * Works out the start of a reporting period from its end. Day and Week subtract a fixed number of
 * seconds. Month and Year rebuild the moment from the end's local calendar fields, keeping the day
 * and the time of day.
 */
#include "dialogs/PeriodStep.h"

namespace hb {

namespace {

constexpr TimeSpan kDay = 86400;
constexpr TimeSpan kWeek = 7 * kDay;

} // namespace

std::optional<Timestamp> StepBackFrom(Timestamp end, PeriodStep step)
{
    switch (step) {
    case PeriodStep::Day:
        return end - kDay;
    case PeriodStep::Week:
        return end - kWeek;
    case PeriodStep::Month:
    case PeriodStep::Year:
        break;
    }
    const std::tm fields = LocalFields(end);
    int year = fields.tm_year + 1900;
    int month = fields.tm_mon + 1;
    int day = fields.tm_mday;
    // Any end in 1970 is refused, even a Month step that would stay inside 1970.
    if (year <= 1970)
        return std::nullopt;
    if (step == PeriodStep::Year) {
        --year;
    } else if (month == 12 && day == 31) {
        month = 11;
        day = 30;
    } else if (month == 1) {
        // January steps to December of the year before, so 10 January 2021 gives 10 December 2020.
        month = 12;
        --year;
    } else {
        --month;
    }
    return MakeLocalTime(year, month, day, fields.tm_hour, fields.tm_min, fields.tm_sec);
}

} // namespace hb
