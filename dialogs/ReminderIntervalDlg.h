#pragma once
// Asks for the seconds between reminders. The dialog reads the stored
// interval when it opens and, on OK with an interval of at least one second,
// stores the text as typed.

#include "platform/dialogs/Dialog.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace hb {

class Desktop;

// Where the reminder interval is kept: the settings file's text as stored.
class ReminderIntervalSetting {
public:
    virtual ~ReminderIntervalSetting() = default;
    // The stored text, at most 30 characters; "32000" when none is stored.
    virtual std::string ReadText() = 0;
    virtual void WriteText(std::string_view typed) = 0;
};

class CReminderIntervalDlg : public Dialog {
public:
    CReminderIntervalDlg(Desktop& desktop, ReminderIntervalSetting& setting);

    void OnInitDialog() override;
    void OnOK() override;

    // The interval in seconds, set on OK.
    std::int32_t m_interval = 0;

private:
    Desktop& m_desktop;
    ReminderIntervalSetting& m_setting;
};

} // namespace hb
