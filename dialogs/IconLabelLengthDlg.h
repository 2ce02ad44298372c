#pragma once
// Asks for the most characters the minimised window's label may show.

#include "platform/dialogs/Dialog.h"

#include <cstdint>

namespace hb {

class CIconLabelLengthDlg : public Dialog {
public:
    CIconLabelLengthDlg();

    void OnInitDialog() override;
    void OnOK() override;

    // Handed in and, after OK, back; no range is checked here.
    std::int16_t m_length = 0;
};

} // namespace hb
