#pragma once
// The reminder interval as the settings file keeps it: [ReminderInterval]
// Value, the text as typed.

#include "dialogs/ReminderIntervalDlg.h"

namespace hb {

class ReminderIntervalSettingFile : public ReminderIntervalSetting {
public:
    std::string ReadText() override;
    void WriteText(std::string_view typed) override;
};

} // namespace hb
