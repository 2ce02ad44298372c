#pragma once
// Asks which sessions to purge: of the selected project or of all projects,
// and the moment before which logged time goes.

#include "platform/dialogs/Dialog.h"

#include "core/Timestamp.h"

#include <cstdint>

namespace hb {

class Desktop;

class CPurgeDlg : public Dialog {
public:
    explicit CPurgeDlg(Desktop& desktop);

    void OnInitDialog() override;
    void OnOK() override;
    void OnCommand(int id) override;

    // 1: only the selected project, 0: all projects.
    std::int16_t m_scope = 1;
    // The cut-off, set on OK.
    Timestamp m_cutoff;

private:
    Desktop& m_desktop;
};

} // namespace hb
