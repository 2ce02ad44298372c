#pragma once
// Pinned surroundings for tests of regional forms: a fresh settings folder,
// a fixed time zone with daylight saving, and the time locale chosen by the
// test (LANG=C unless it says otherwise). Everything is put back afterwards.

#include "tests/platform/ProfileTestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <locale.h>
#include <map>
#include <optional>
#include <string>

namespace hb::test {

// US Eastern rules written out, so that no zone database is needed: daylight
// saving from the second Sunday of March to the first Sunday of November.
inline constexpr const char* kTestZone = "EST5EDT,M3.2.0,M11.1.0";

// Sets or clears environment variables for the lifetime of the object.
class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    ~ScopedEnvironment()
    {
        for (const auto& [name, old] : m_saved) {
            if (old)
                setenv(name.c_str(), old->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        tzset();
    }

    void Set(const std::string& name, const std::optional<std::string>& value)
    {
        if (!m_saved.count(name)) {
            const char* old = std::getenv(name.c_str());
            m_saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
        tzset();
    }

private:
    std::map<std::string, std::optional<std::string>> m_saved;
};

// True when the C library can load the named locale.
inline bool LocaleInstalled(const char* name)
{
    const locale_t locale = newlocale(LC_TIME_MASK, name, static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr))
        return false;
    freelocale(locale);
    return true;
}

class RegionalTest : public ::testing::Test {
protected:
    RegionalTest()
    {
        env.Set("TZ", kTestZone);
        UseTimeLocale("C");
    }

    // Selects the user's time locale through LANG alone.
    void UseTimeLocale(const char* name)
    {
        env.Set("LC_ALL", std::nullopt);
        env.Set("LC_TIME", std::nullopt);
        env.Set("LANG", name);
    }

    // Writes win.ini with the given lines in section intl.
    void WriteIntl(const std::string& lines) const { folder.WriteFile("win.ini", "[intl]\n" + lines); }

    ProfileTestFolder folder;
    ScopedEnvironment env;
};

} // namespace hb::test
