#pragma once
// A settings, data and state folder of a benchmark's own in the temporary
// folder: XDG_CONFIG_HOME, XDG_DATA_HOME and XDG_STATE_HOME point at it while
// it lives, and it is removed when it goes.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace hb::bench {

class BenchHome {
public:
    explicit BenchHome(const std::string& name)
        : m_root(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root);
        ::setenv("XDG_CONFIG_HOME", m_root.c_str(), 1);
        ::setenv("XDG_DATA_HOME", m_root.c_str(), 1);
        ::setenv("XDG_STATE_HOME", m_root.c_str(), 1);
    }
    ~BenchHome() { std::filesystem::remove_all(m_root); }
    BenchHome(const BenchHome&) = delete;
    BenchHome& operator=(const BenchHome&) = delete;

    // A file's path in the folder.
    std::string File(const char* name) const { return (m_root / name).string(); }

private:
    std::filesystem::path m_root;
};

} // namespace hb::bench
