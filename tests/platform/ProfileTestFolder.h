#pragma once
// A fresh settings folder for one test: XDG_CONFIG_HOME points at a new
// temporary directory while the object lives, and both go away afterwards.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace hb::test {

class ProfileTestFolder {
public:
    ProfileTestFolder()
    {
        if (const char* old = std::getenv("XDG_CONFIG_HOME"))
            m_oldValue = old;
        std::string pattern = (std::filesystem::temp_directory_path() / "hourbook-test-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary folder");
        m_root = pattern;
        setenv("XDG_CONFIG_HOME", m_root.c_str(), 1);
    }

    ~ProfileTestFolder()
    {
        if (m_oldValue)
            setenv("XDG_CONFIG_HOME", m_oldValue->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }

    ProfileTestFolder(const ProfileTestFolder&) = delete;
    ProfileTestFolder& operator=(const ProfileTestFolder&) = delete;

    // The temporary directory, and the program's settings folder inside it.
    const std::filesystem::path& Root() const { return m_root; }
    std::filesystem::path Folder() const { return m_root / "hourbook"; }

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
    std::filesystem::path m_root;
    std::optional<std::string> m_oldValue;
};

} // namespace hb::test
