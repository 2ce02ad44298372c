#pragma once
// Which file a path names, and in which state: enough to tell whether the file
// a program read or wrote is still the one at the path. Another program that
// replaces the file (a rename, as file-sync tools and saves do) changes the
// inode; one that writes into it changes its status change time, also when it
// keeps the size and puts the modification time back (touch -d): that time
// is set by the system at every change and no program can set it. A change
// time that was looked at, as taking an identity does, is never given to the
// next change however soon it comes (on the Linux of today's desktops).

#include <cstdint>
#include <optional>
#include <string>

namespace hb {

struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0; // modification time, nanoseconds since 1970
    std::int64_t changedNs = 0;  // status change time, nanoseconds since 1970

    bool operator==(const FileIdentity&) const = default;
};

// The identity of the file at path, following symbolic links; nothing when no
// file can be found there (or the path cannot be examined).
std::optional<FileIdentity> IdentityOf(const std::string& path);

} // namespace hb
