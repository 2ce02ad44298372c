#include "dialogs/IconLabelLengthDlg.h"

#include "platform/settings/ProfileText.h"

#include <algorithm>
#include <limits>
#include <string>

namespace hb {

CIconLabelLengthDlg::CIconLabelLengthDlg()
    : Dialog("ICONLABELLENGTH")
{
}

void CIconLabelLengthDlg::OnInitDialog()
{
    SetItemText(kIdIconLength, std::to_string(m_length));
}

void CIconLabelLengthDlg::OnOK()
{
    // The leading decimal integer of the field, held to the 16-bit range so
    // that a long run of digits does not wrap round to another length.
    constexpr int kLow = std::numeric_limits<std::int16_t>::min();
    constexpr int kHigh = std::numeric_limits<std::int16_t>::max();
    m_length = static_cast<std::int16_t>(std::clamp(ProfileDecimal(ReadItemText(kIdIconLength)), kLow, kHigh));
    EndDialog(kIdOk);
}

} // namespace hb
