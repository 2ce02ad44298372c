/*
 * Thin wrappers over POSIX calls that retry interrupted reads and writes, flush folders, list
 * names, split paths, follow symbolic links and turn errno values into plain words for messages.
 */
#include "DatabaseFileIo.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace hb {

int WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        // A short write leaves the rest in bytes for the next round.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

int CopyAll(int from, int to)
{
    char block[65536];
    for (;;) {
        const ssize_t n = ::read(from, block, sizeof block);
        // A read of 0 bytes is the end of the source.
        if (n == 0)
            return 0;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (const int error = WriteAll(to, std::string_view(block, static_cast<std::size_t>(n))))
            return error;
    }
}

int SyncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

std::vector<std::string> NamesInFolder(const std::string& folder, std::string_view prefix)
{
    std::vector<std::string> names;
    // Closed also when memory runs out on the way.
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string_view name(entry->d_name);
        // An empty prefix matches every entry, "." and ".." included.
        if (name.starts_with(prefix))
            names.emplace_back(name);
    }
    return names;
}

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string FileNameOf(const std::string& path)
{
    // With no slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path comes back.
    return path.substr(path.rfind('/') + 1);
}

int ResolveLinks(const std::string& path, std::string& resolved)
{
    resolved = path;
    for (int links = 0;; ++links) {
        struct stat info {};
        // A path that is missing or is not a link ends the walk, so a dangling link gives the
        // missing target's path with 0.
        if (::lstat(resolved.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return 0;
        // This is checked only once the path is known to be a link: 40 links are followed, and the
        // 41st gives ELOOP.
        if (links == 40)
            return ELOOP;
        // One byte more than st_size lets a truncated name be noticed; a size of 0 falls back to
        // 256 bytes.
        std::string target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 256) + 1, '\0');
        const ssize_t n = ::readlink(resolved.c_str(), target.data(), target.size());
        if (n < 0)
            return errno;
        if (static_cast<std::size_t>(n) >= target.size())
            return ENAMETOOLONG;
        target.resize(static_cast<std::size_t>(n));
        // A relative target is taken from the link's folder: "data/db" pointing to "x.tim" becomes
        // "data/x.tim". A link given as a bare name keeps the target as it is.
        if (target.empty() || target[0] != '/')
            target = resolved.find('/') == std::string::npos ? target : FolderOf(resolved) + "/" + target;
        resolved = target;
    }
}

std::string PlainSystemError(int error)
{
    switch (error) {
    case ENOSPC: return "the disk is full";
    case ENOMEM: return "there is not enough memory";
    case EDQUOT: return "the disk quota is used up";
    case EFBIG: return "the file would grow beyond the size allowed";
    case EACCES:
    case EPERM: return "permission was denied";
    case ENOENT: return "the folder does not exist";
    case ENOTDIR: return "a part of the path is not a folder";
    case EROFS: return "the disk is read-only";
    case EIO: return "the disk reported an input/output error";
    case EISDIR: return "the path names a folder";
    case ELOOP: return "the path has too many symbolic links";
    case ENAMETOOLONG: return "the path is too long";
    // Any other code gets the system's own wording.
    default: return std::strerror(error);
    }
}

} // namespace hb
