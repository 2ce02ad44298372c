/*
 * Takes a file's identity with stat, following links, as device, inode, size and the two times in
 * nanoseconds.
 */
#include "FileIdentity.h"

#include <sys/stat.h>

namespace hb {
namespace {

std::int64_t Nanoseconds(const struct timespec& time)
{
    // One and a half seconds give 1500000000.
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

} // namespace

std::optional<FileIdentity> IdentityOf(const std::string& path)
{
    struct stat info {};
    // Any stat failure gives no identity; the errno is not kept.
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return FileIdentity{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
                        static_cast<std::int64_t>(info.st_size), Nanoseconds(info.st_mtim), Nanoseconds(info.st_ctim)};
}

} // namespace hb
