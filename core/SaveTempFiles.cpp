#include "SaveTempFiles.h"

#include "DatabaseFileIo.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <set>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace hb {

namespace {

constexpr std::string_view kNamePrefix = ".hourbook-save-";
constexpr std::string_view kBackupLinkSuffix = "-bak";

std::string AbsolutePath(const std::string& path)
{
    if (!path.empty() && path[0] == '/')
        return path;
    char folder[PATH_MAX];
    if (!::getcwd(folder, sizeof folder))
        return path;
    return std::string(folder) + "/" + path;
}

std::string NamePrefix(const std::string& key) { return std::string(kNamePrefix) + key + "-"; }

// Removes a new file that no save holds locked; false when it stays, because
// a save holds it or the file system cannot say.
bool RemoveIfUnlocked(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT;
    const bool stale = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (stale)
        ::unlink(path.c_str());
    ::close(fd);
    return stale;
}

} // namespace

std::string SaveFileKey(const std::string& path)
{
    // 64-bit FNV-1a: the same key for the same path in every run.
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const char c : AbsolutePath(path)) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3u;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

int LockedSaveFile::Close()
{
    if (m_fd < 0)
        return 0;
    const int error = ::close(m_fd) == 0 ? 0 : errno;
    m_fd = -1;
    return error;
}

int CreateLockedSaveFile(const std::string& folder, const std::string& key, LockedSaveFile& file, mode_t mode)
{
    static unsigned counter = 0;
    const std::string stem = folder + "/" + NamePrefix(key) + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string path = stem + std::to_string(counter++);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return errno;
        }
        // Another save cleaning up at this moment may have taken the new file
        // for a leftover before its lock was taken; it then removes the file,
        // and the next name is tried. A file system without locks leaves the
        // file unlocked, and the others' clean-up cannot lock it either.
        struct stat info {};
        const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        const bool taken = locked ? ::fstat(fd, &info) == 0 && info.st_nlink == 0 : errno == EWOULDBLOCK;
        if (taken) {
            ::close(fd);
            continue;
        }
        file.m_fd = fd;
        file.m_path = std::move(path);
        return 0;
    }
    return EEXIST;
}

void RemoveStaleSaveFiles(const std::string& folder, const std::string& key)
{
    const std::vector<std::string> names = NamesInFolder(folder, NamePrefix(key));
    std::set<std::string> running;
    for (const std::string& name : names)
        if (!name.ends_with(kBackupLinkSuffix) && !RemoveIfUnlocked(folder + "/" + name))
            running.insert(name);
    for (const std::string& name : names)
        if (name.ends_with(kBackupLinkSuffix) &&
            !running.contains(name.substr(0, name.size() - kBackupLinkSuffix.size())))
            ::unlink((folder + "/" + name).c_str());
}

} // namespace hb
