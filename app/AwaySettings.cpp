/*
 * Reads and writes the away settings as integers in the Away section through the profile calls,
 * keeping the minutes in range when they are read.
 */
#include "AwaySettings.h"

#include "platform/settings/Profile.h"
#include "platform/settings/Settings.h"

#include <string>

namespace hb {
namespace {

constexpr char kSection[] = "Away";

int ReadInt(const char* key, int defaultValue)
{
    return GetPrivateProfileInt(kSection, key, defaultValue, kSettingsReadName);
}

bool Write(const char* key, int value)
{
    return WritePrivateProfileString(kSection, key, std::to_string(value), kSettingsWriteName);
}

} // namespace

AwayOptions ReadAwayOptions()
{
    AwayOptions options;
    options.askOnReturn = ReadInt("Ask", 0) != 0;
    const int minutes = ReadInt("Minutes", kDefaultAwayMinutes);
    // A stored 0, a negative value or anything above kMaxAwayMinutes falls back to the default, as
    // does a missing key.
    options.minutes = minutes >= 1 && minutes <= kMaxAwayMinutes ? minutes : kDefaultAwayMinutes;
    options.punchOutOnSleep = ReadInt("PunchOutOnSleep", 0) != 0;
    return options;
}

bool WriteAwayOptions(const AwayOptions& options)
{
    // All three writes are tried even when one fails; the result is true only when each of them
    // succeeded.
    const bool ask = Write("Ask", options.askOnReturn ? 1 : 0);
    const bool minutes = Write("Minutes", options.minutes);
    const bool sleep = Write("PunchOutOnSleep", options.punchOutOnSleep ? 1 : 0);
    return ask && minutes && sleep;
}

} // namespace hb
