#pragma once
// A fresh settings folder for one test: XDG_CONFIG_HOME points at a new
// temporary directory while the object lives, and both go away afterwards.

#include "tests/core/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace hb::test {

class ProfileTestFolder {
public:
    ProfileTestFolder()
    {
        if (const char* old = std::getenv("XDG_CONFIG_HOME"))
            m_oldValue = old;
        setenv("XDG_CONFIG_HOME", m_root.Path().c_str(), 1);
    }

    ~ProfileTestFolder()
    {
        if (m_oldValue)
            setenv("XDG_CONFIG_HOME", m_oldValue->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
    }

    ProfileTestFolder(const ProfileTestFolder&) = delete;
    ProfileTestFolder& operator=(const ProfileTestFolder&) = delete;

    // The temporary directory, and the program's settings folder inside it.
    const std::filesystem::path& Root() const { return m_root.Path(); }
    std::filesystem::path Folder() const { return Root() / "hourbook"; }

    // Writes a file with the given bytes into the settings folder.
    void WriteFile(const std::string& name, const std::string& bytes) const
    {
        std::filesystem::create_directories(Folder());
        std::ofstream(Folder() / name, std::ios::binary) << bytes;
    }

    // The bytes of a file in the settings folder; empty when it is missing.
    std::string ReadFile(const std::string& name) const
    {
        std::ifstream in(Folder() / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    TempFolder m_root;
    std::optional<std::string> m_oldValue;
};

} // namespace hb::test
