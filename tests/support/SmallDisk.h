#pragma once
// A small file system of the test's own: a tmpfs of 1 MiB mounted on a
// folder, which the test fills to the last byte and empties again. Mounting
// needs root; without it (or where mounting is not allowed) the test skips,
// saying why.
//
//     test::SmallDisk disk(folder);
//     if (!disk.Mounted()) GTEST_SKIP() << disk.WhyNot();
//     disk.Fill();  ... every write to the folder fails with ENOSPC ...
//     disk.Free();

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

namespace hb::test {

class SmallDisk {
public:
    explicit SmallDisk(std::filesystem::path folder)
        : m_folder(std::move(folder))
    {
        std::filesystem::create_directories(m_folder);
        if (::geteuid() != 0) {
            m_whyNot = "needs root to mount a small file system";
            return;
        }
        if (::mount("tmpfs", m_folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=1m,mode=0755") != 0) {
            m_whyNot = std::string("cannot mount a small file system: ") + std::strerror(errno);
            return;
        }
        m_mounted = true;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(m_folder.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return m_mounted; }
    const std::string& WhyNot() const { return m_whyNot; }
    const std::filesystem::path& Folder() const { return m_folder; }

    // Takes every free block with a filler file.
    void Fill()
    {
        const int fd = ::open(FillerPath().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0)
            return;
        const std::vector<char> block(4096, 'f');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        // The last partial block.
        while (::write(fd, block.data(), 1) > 0) {
        }
        ::close(fd);
    }
    void Free() { std::filesystem::remove(FillerPath()); }

private:
    std::string FillerPath() const { return (m_folder / ".filler").string(); }

    std::filesystem::path m_folder;
    bool m_mounted = false;
    std::string m_whyNot;
};

} // namespace hb::test
