#pragma once
// The hidden files a save works with in a database's folder: the new file
// that replaces the database, and the link to the current file that becomes
// the ".BAK" copy. Their names carry a key of the database's path, so that a
// save finds the files that earlier saves of the same database left behind
// when they were killed part way, and removes them.
//
// A save holds a lock (flock) on its new file for as long as it runs; a new
// file that nobody holds locked belongs to a save that has ended. A backup
// link is left over when the new file of its save is gone or unlocked.

#include <string>
#include <sys/types.h>

namespace hb {

// The permission bits of a new database file, which the umask narrows.
inline constexpr mode_t kNewFileMode = 0666;

// A hash of the absolute path of the database file, as 16 hex digits. Two
// databases in one folder have different keys.
std::string SaveFileKey(const std::string& path);

// The descriptor of a new file created by CreateLockedSaveFile, locked until
// it closes. Closing does not remove the file.
class LockedSaveFile {
public:
    LockedSaveFile() = default;
    ~LockedSaveFile() { Close(); }
    LockedSaveFile(const LockedSaveFile&) = delete;
    LockedSaveFile& operator=(const LockedSaveFile&) = delete;

    int Fd() const { return m_fd; }
    const std::string& Path() const { return m_path; }
    // The name beside it for the link that becomes the backup.
    std::string BackupLinkPath() const { return m_path + "-bak"; }
    // Closes the descriptor, which gives up the lock; 0 or the errno.
    int Close();

private:
    friend int CreateLockedSaveFile(const std::string&, const std::string&, LockedSaveFile&, mode_t);
    int m_fd = -1;
    std::string m_path;
};

// Creates a new empty file in folder, named for the key, this process and a
// counter, with the permission bits of mode that the umask leaves, and takes
// its lock. 0 or the errno.
int CreateLockedSaveFile(const std::string& folder, const std::string& key, LockedSaveFile& file,
                         mode_t mode = kNewFileMode);

// Removes from folder the new files and backup links of earlier saves of the
// database with this key whose save no longer runs. Files of other
// databases, and of a save that runs at this moment, stay.
void RemoveStaleSaveFiles(const std::string& folder, const std::string& key);

} // namespace hb
