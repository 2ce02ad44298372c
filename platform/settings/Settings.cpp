/*
 * Reads and writes each of the program's settings through the private-profile calls, reading under
 * kSettingsReadName and writing under kSettingsWriteName. Numbers are read with a default text and
 * converted by ProfileDecimal, and 16-bit settings then keep only their low 16 bits. Numbers are
 * written back as decimal text, and the window size goes out as one two-entry write.
 */
#include "platform/settings/Settings.h"

#include "platform/settings/Profile.h"
#include "platform/settings/ProfileText.h"

#include <cstdio>

namespace hb {
namespace {

constexpr std::size_t kPathBuffer = 256;
constexpr std::size_t kValueBuffer = 32;

std::string Read(std::string_view section, std::string_view key, std::string_view defaultText, std::size_t size)
{
    return GetPrivateProfileString(section, key, defaultText, size, kSettingsReadName);
}

bool Write(std::string_view section, std::string_view key, std::string_view value)
{
    return WritePrivateProfileString(section, key, value, kSettingsWriteName);
}

// A number read into a 16-bit variable keeps the low 16 bits, as the
// conversion into a short integer does.
std::int16_t ReadShort(std::string_view section, std::string_view key, std::string_view defaultText)
{
    const int value = ProfileDecimal(Read(section, key, defaultText, kValueBuffer));
    // For example, 70000 becomes 4464 and 40000 becomes -25536; defaults such as "330" pass
    // through unchanged.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<unsigned>(value) & 0xFFFFu));
}

std::string Decimal(int value)
{
    // Sixteen bytes hold any int in decimal, the longest being "-2147483648" with its terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

} // namespace

std::string ReadDatabaseFileSetting()
{
    return Read("Files", "DatabaseFile", "", kPathBuffer);
}

bool WriteDatabaseFileSetting(std::string_view path)
{
    return Write("Files", "DatabaseFile", path);
}

std::int16_t ReadWindowWidthSetting()
{
    return ReadShort("WindowSize", "Width", "330");
}

std::int16_t ReadWindowHeightSetting()
{
    return ReadShort("WindowSize", "Height", "280");
}

bool WriteWindowSizeSetting(int width, int height)
{
    const std::string widthText = Decimal(width);
    const std::string heightText = Decimal(height);
    const ProfileEntry size[] = {{"Width", widthText}, {"Height", heightText}};
    return WritePrivateProfileEntries("WindowSize", size, kSettingsWriteName);
}

std::int16_t ReadIconMaxLengthSetting()
{
    return ReadShort("IconMaxLength", "Maximun", "100");
}

bool WriteIconMaxLengthSetting(int length)
{
    return Write("IconMaxLength", "Maximun", Decimal(length));
}

bool ReadCommentBoxSetting()
{
    // The default is the checked text, so a missing key counts as checked; the comparison is
    // exact, so "checked" counts as unchecked.
    return Read("CommentBox", "State", kCommentBoxChecked, kValueBuffer) == kCommentBoxChecked;
}

bool WriteCommentBoxSetting(bool checked)
{
    return Write("CommentBox", "State", checked ? kCommentBoxChecked : kCommentBoxUnchecked);
}

std::int32_t ReadReminderIntervalSetting()
{
    // Typed text is stored as is and parsed on reading: "90 s" gives 90, and text without digits
    // gives 0.
    return ProfileDecimal(Read("ReminderInterval", "Value", "32000", kValueBuffer));
}

bool WriteReminderIntervalSetting(std::string_view typed)
{
    return Write("ReminderInterval", "Value", typed);
}

} // namespace hb
