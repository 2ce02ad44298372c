#pragma once
// Points XDG_CONFIG_HOME at a fresh temporary folder for one test, so that
// the settings file starts missing, and removes the folder afterwards.

#include "platform/settings/Profile.h"
#include "tests/platform/ProfileTestFolder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace hb::test {

class ScopedSettingsFolder : public ProfileTestFolder {
public:
    std::filesystem::path SettingsFile() const { return ProfileFilePath("Hourbook.ini"); }
    bool SettingsFileExists() const { return std::filesystem::exists(SettingsFile()); }

    std::string SettingsText() const
    {
        std::ifstream in(SettingsFile(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    void WriteSettings(const std::string& text) const { WriteFile("Hourbook.ini", text); }
};

} // namespace hb::test
