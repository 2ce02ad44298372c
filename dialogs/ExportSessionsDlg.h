#pragma once
// Asks which sessions File > Export... writes: every session (as when nothing
// is checked), only those of the reporting period, only those of the
// selected project, or both. Without a selected project its box is grayed.

#include "platform/dialogs/Dialog.h"

#include "core/ExportSelection.h"

#include <optional>
#include <string>

namespace hb {

class CExportSessionsDlg : public Dialog {
public:
    CExportSessionsDlg();

    void OnInitDialog() override;
    void OnOK() override;

    // Handed in: the reporting period and the selected project, if any.
    Timestamp m_periodStart;
    Timestamp m_periodEnd;
    std::optional<std::string> m_selectedProject;
    // Handed back after OK: the sessions to export.
    ExportScope m_scope;
};

} // namespace hb
