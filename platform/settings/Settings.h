#pragma once
// The settings file: every section, key, default and buffer size the program
// uses. Each value is read from the file at the moment it is needed and
// written the moment it changes; nothing is cached here.

#include <cstdint>
#include <string>
#include <string_view>

namespace hb {

// The program writes its settings under this name and reads them under the
// lower-case one; the settings folder treats both as the same file.
inline constexpr char kSettingsWriteName[] = "Hourbook.ini";
inline constexpr char kSettingsReadName[] = "hourbook.ini";

inline constexpr char kCommentBoxChecked[] = "CHECKED";
inline constexpr char kCommentBoxUnchecked[] = "UNCHECKED";

// [Files] DatabaseFile, 256 bytes, default empty.
std::string ReadDatabaseFileSetting();
bool WriteDatabaseFileSetting(std::string_view path);

// [WindowSize] Width and Height, 16-bit, defaults 330 and 280.
std::int16_t ReadWindowWidthSetting();
std::int16_t ReadWindowHeightSetting();
bool WriteWindowSizeSetting(int width, int height);

// [IconMaxLength] Maximun (spelled so), 16-bit, default 100.
std::int16_t ReadIconMaxLengthSetting();
bool WriteIconMaxLengthSetting(int length);

// [CommentBox] State, 32 bytes, default "CHECKED"; checked exactly when the
// text is "CHECKED" with that case.
bool ReadCommentBoxSetting();
bool WriteCommentBoxSetting(bool checked);

// [ReminderInterval] Value, 32-bit, default 32000 seconds; written as typed.
std::int32_t ReadReminderIntervalSetting();
bool WriteReminderIntervalSetting(std::string_view typed);

} // namespace hb
