/*
 * Lets the user edit the start and end of a reporting period. Both moments are shown and read
 * through the regional formats. The step buttons rebuild the start from the end that is currently
 * typed, and Now fills the end. OK replaces m_start and m_end only when both moments read and the
 * start is before the end.
 */
#include "dialogs/ReportPeriodDlg.h"

#include "dialogs/ParseDateTime.h"
#include "dialogs/PeriodStep.h"
#include "dialogs/RegionalFormats.h"
#include "platform/desktop/Desktop.h"

namespace hb {

namespace {

// OnOK and StepBack report an unreadable end with this one text.
constexpr char kEndUnreadable[] = "The program can't parse your edited latest date/time.";

} // namespace

CReportPeriodDlg::CReportPeriodDlg(Desktop& desktop)
    : Dialog("REPORTPERIODDLG"), m_desktop(desktop)
{
}

void CReportPeriodDlg::Tell(const char* text, const char* caption)
{
    m_desktop.ShowMessageOver(*this, {text, caption, MessageButtons::Ok, MessageIcon::None});
}

void CReportPeriodDlg::ShowMoment(int dateId, int timeId, Timestamp moment)
{
    SetItemText(dateId, FormatShortDate(moment));
    SetItemText(timeId, FormatTimeOfDay(moment));
}

void CReportPeriodDlg::OnInitDialog()
{
    ShowMoment(kIdPeriodStartDate, kIdPeriodStartTime, m_start);
    ShowMoment(kIdPeriodEndDate, kIdPeriodEndTime, m_end);
    SetItemText(kIdPeriodDateHint, DateFormatHint());
}

void CReportPeriodDlg::OnOK()
{
    // The start is parsed first, so when both fields are bad only the start's fault is reported.
    // ParseDateTime may show its own message before Tell's.
    const std::optional<Timestamp> start =
        ParseDateTime(ReadItemText(kIdPeriodStartDate), ReadItemText(kIdPeriodStartTime), m_desktop);
    if (!start) {
        Tell("The program can't parse your edited earliest date/time.", "FYI");
        return;
    }
    const std::optional<Timestamp> end =
        ParseDateTime(ReadItemText(kIdPeriodEndDate), ReadItemText(kIdPeriodEndTime), m_desktop);
    if (!end) {
        Tell(kEndUnreadable, "FYI");
        return;
    }
    // The start must be strictly earlier: a later start and an equal one are refused with separate
    // messages.
    if (*start > *end) {
        Tell("The begining of the time interval specified is later than the end.", "Error");
        return;
    }
    if (*start == *end) {
        Tell("The begining of the time interval specified is the same as the end.", "Error");
        return;
    }
    // Both members change together only after every check has passed, so Cancel or a refused OK
    // leaves the caller's values as they were.
    m_start = *start;
    m_end = *end;
    EndDialog(kIdOk);
}

void CReportPeriodDlg::OnCommand(int id)
{
    switch (id) {
    case kIdPeriodDay:
        StepBack(PeriodStep::Day);
        break;
    case kIdPeriodWeek:
        StepBack(PeriodStep::Week);
        break;
    case kIdPeriodMonth:
        StepBack(PeriodStep::Month);
        break;
    case kIdPeriodYear:
        StepBack(PeriodStep::Year);
        break;
    case kIdPeriodNow:
        EndNow();
        break;
    default:
        Dialog::OnCommand(id);
        break;
    }
}

// The end is read from the fields, not from m_end, so edits that are not yet confirmed are stepped
// from.
void CReportPeriodDlg::StepBack(PeriodStep step)
{
    const std::optional<Timestamp> end =
        ParseDateTime(ReadItemText(kIdPeriodEndDate), ReadItemText(kIdPeriodEndTime), m_desktop);
    if (!end) {
        Tell(kEndUnreadable, "FYI");
        return;
    }
    // When StepBackFrom gives nothing, as it does for an end in 1970, the start fields stay as
    // they are and no message is shown.
    if (const std::optional<Timestamp> start = StepBackFrom(*end, step))
        ShowMoment(kIdPeriodStartDate, kIdPeriodStartTime, *start);
}

void CReportPeriodDlg::EndNow()
{
    // Only the end fields change; the start is not recomputed.
    ShowMoment(kIdPeriodEndDate, kIdPeriodEndTime, Now());
}

} // namespace hb
