#include "app/commands/ReminderIntervalSettingFile.h"

#include "platform/settings/Settings.h"
#include "platform/settings/Profile.h"

namespace hb {

namespace {

// The reminder dialog shows at most 30 characters of the stored text.
constexpr std::size_t kDialogBuffer = 31;

} // namespace

std::string ReminderIntervalSettingFile::ReadText()
{
    return GetPrivateProfileString("ReminderInterval", "Value", "32000", kDialogBuffer, kSettingsReadName);
}

void ReminderIntervalSettingFile::WriteText(std::string_view typed)
{
    WriteReminderIntervalSetting(typed);
}

} // namespace hb
