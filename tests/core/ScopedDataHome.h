#pragma once
// XDG_DATA_HOME set to a folder of the test's own for the lifetime of this
// object, then put back.

#include <cstdlib>
#include <filesystem>
#include <string>

namespace hb::test {

class ScopedDataHome {
public:
    explicit ScopedDataHome(const std::filesystem::path& folder)
    {
        if (const char* old = std::getenv("XDG_DATA_HOME"))
            m_old = old;
        ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
    }
    ~ScopedDataHome()
    {
        if (m_old.empty())
            ::unsetenv("XDG_DATA_HOME");
        else
            ::setenv("XDG_DATA_HOME", m_old.c_str(), 1);
    }
    ScopedDataHome(const ScopedDataHome&) = delete;
    ScopedDataHome& operator=(const ScopedDataHome&) = delete;

private:
    std::string m_old;
};

} // namespace hb::test
