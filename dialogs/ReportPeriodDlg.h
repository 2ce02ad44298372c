#pragma once
// The reporting period dialog: shows the period's start and end for editing,
// fills the start from the end with Day, Week, Month and Year, and the end
// with the present moment with Now. OK hands back the two entered moments.

#include "platform/dialogs/Dialog.h"

#include "core/Timestamp.h"

namespace hb {

class Desktop;
enum class PeriodStep;

class CReportPeriodDlg : public Dialog {
public:
    explicit CReportPeriodDlg(Desktop& desktop);

    void OnInitDialog() override;
    void OnOK() override;
    void OnCommand(int id) override;

    // Set by the caller before the dialog opens; replaced on OK only.
    Timestamp m_start;
    Timestamp m_end;

private:
    void StepBack(PeriodStep step);
    void EndNow();
    void ShowMoment(int dateId, int timeId, Timestamp moment);
    void Tell(const char* text, const char* caption);

    Desktop& m_desktop;
};

} // namespace hb
