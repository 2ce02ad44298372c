// Points XDG_DATA_HOME at a new temporary folder for the whole run of a test
// program, and XDG_STATE_HOME and XDG_CACHE_HOME at folders in it, and
// removes them at the end, so that the dated backups, merge bases and status
// snapshots of the saves that tests make never land in the user's folders. Programs the tests start inherit them.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

class PrivateDataHome {
public:
    PrivateDataHome()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "hourbook-data-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        m_path = pattern;
        ::setenv("XDG_DATA_HOME", m_path.c_str(), 1);
        ::setenv("XDG_STATE_HOME", (m_path + "/state").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (m_path + "/cache").c_str(), 1);
    }
    ~PrivateDataHome()
    {
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }
    PrivateDataHome(const PrivateDataHome&) = delete;
    PrivateDataHome& operator=(const PrivateDataHome&) = delete;

private:
    std::string m_path;
};

const PrivateDataHome g_dataHome;

} // namespace
