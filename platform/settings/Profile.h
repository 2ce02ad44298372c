#pragma once
// Private initialisation files in the program's settings folder: read a value
// with a default into a buffer of given size, read it as a number, write it.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace hb {

// $XDG_CONFIG_HOME/hourbook, or ~/.config/hourbook when that is not set.
std::filesystem::path SettingsFolder();

// The file a profile name stands for: a bare name lives in the settings
// folder. An existing file whose name differs only in letter case is the same
// file ("Hourbook.ini" and "hourbook.ini").
std::filesystem::path ProfileFilePath(const std::string& file);

struct HeldReading;

// While an object of this class lives, every read of the file (a bare name in
// the settings folder, matched without regard to case) comes from one reading
// of it made when the object was made, and every write through this module
// keeps that reading up to date. For a burst of reads, as at start-up; only
// the first of several nested objects holds a reading.
class ProfileReading {
public:
    explicit ProfileReading(const std::string& file);
    ~ProfileReading();
    ProfileReading(const ProfileReading&) = delete;
    ProfileReading& operator=(const ProfileReading&) = delete;

private:
    std::unique_ptr<HeldReading> m_reading;
};

// The whole text of the file; nothing when it is missing or cannot be read.
// Several values can then be taken from one reading (see ProfileText.h).
std::optional<std::string> ReadProfileText(const std::string& file);

// The key's value, or the default text when the file, section or key is
// missing, cut to fit a buffer of bufferSize bytes with its terminator.
std::string GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view defaultText,
                                    std::size_t bufferSize, const std::string& file);

// The key's value as a decimal number (see ProfileDecimal), or the default
// when the file, section or key is missing.
int GetPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue, const std::string& file);

// Sets the key, creating the folder, file, section and key as needed. The
// file is replaced whole by a completely written new one, so a failure leaves
// the old file as it was. False when the file could not be read or written,
// or when a name or the value holds a line break, or the key is empty or
// holds "=", or the section holds "]": such text would change other entries.
// A file that already holds the value is not written again.
bool WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                               const std::string& file);

// Several keys of one section set in one rewrite of the file, with the same
// rules; nothing is written when any entry is refused.
struct ProfileEntry {
    std::string_view key;
    std::string_view value;
};
bool WritePrivateProfileEntries(std::string_view section, std::span<const ProfileEntry> entries,
                                const std::string& file);

} // namespace hb
