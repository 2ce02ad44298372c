#pragma once
// System calls behind the database file operations, with errno kept for the
// messages. Each gives 0 on success or the errno value of the failure.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace hb {

// Writes all bytes, resuming after interruptions and short writes.
int WriteAll(int fd, std::string_view bytes);
// Copies everything from one descriptor to its end into another.
int CopyAll(int from, int to);
// Flushes a folder's entries (a rename in it) to the disk.
int SyncFolder(const std::string& folder);

// The names in a folder that begin with prefix; none when it cannot be read.
std::vector<std::string> NamesInFolder(const std::string& folder, std::string_view prefix);

// The folder part of a path: "." for a bare name, "/" for a file at the root.
std::string FolderOf(const std::string& path);

// The last component of a path: the whole path when it has no "/".
std::string FileNameOf(const std::string& path);

// Follows symbolic links (also a dangling one) to the path of the file that
// the link finally names; a path that is not a link comes back unchanged.
// ELOOP after 40 links.
int ResolveLinks(const std::string& path, std::string& resolved);

// The cause of a failure in plain words, e.g. "the disk is full".
std::string PlainSystemError(int error);

} // namespace hb
