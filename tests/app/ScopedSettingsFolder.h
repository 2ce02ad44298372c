/*
 * Each test gets its own settings root, named after the test suite, the test and the process id,
 * so separate tests and separate test processes never share it. Root is where tests also put
 * database files. SettingsFile is the path that ProfileFilePath gives for Hourbook.ini while the
 * variable points here.
 */
#pragma once
// Points XDG_CONFIG_HOME at a fresh temporary folder for one test, so that
// the settings file starts missing, and removes the folder afterwards.

#include "platform/Profile.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

namespace hb::test {

class ScopedSettingsFolder {
public:
    ScopedSettingsFolder()
    {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        m_root = std::filesystem::temp_directory_path() /
                 ("hourbook-app-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
                  std::to_string(::getpid()));
        // Anything left in a folder of the same name from an earlier run is removed, so the test
        // always starts empty.
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root);
        ::setenv("XDG_CONFIG_HOME", m_root.c_str(), 1);
    }
    ~ScopedSettingsFolder()
    {
        ::unsetenv("XDG_CONFIG_HOME");
        // The error_code overload keeps the destructor from throwing if removal fails.
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }
    // A copy would unset the variable and remove the same folder a second time.
    ScopedSettingsFolder(const ScopedSettingsFolder&) = delete;
    ScopedSettingsFolder& operator=(const ScopedSettingsFolder&) = delete;

    const std::filesystem::path& Root() const { return m_root; }
    std::filesystem::path SettingsFile() const { return ProfileFilePath("Hourbook.ini"); }
    bool SettingsFileExists() const { return std::filesystem::exists(SettingsFile()); }

    std::string SettingsText() const
    {
        // If the file is missing the stream fails and the text read is empty.
        std::ifstream in(SettingsFile(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    void WriteSettings(const std::string& text) const
    {
        // The settings file's folder may not exist yet, so it is created before writing.
        std::filesystem::create_directories(SettingsFile().parent_path());
        std::ofstream(SettingsFile(), std::ios::binary) << text;
    }

private:
    std::filesystem::path m_root;
};

} // namespace hb::test
