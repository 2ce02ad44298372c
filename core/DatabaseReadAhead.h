#pragma once
// The saved database read on a thread of its own while the window is being
// made, so that the read overlaps the window's own start instead of following
// it. Only the read moves: the lock is taken first, on the calling thread,
// and the messages the read would show are kept, to be shown by the caller
// at the moment it would have read the file itself, in their order.

#include "DatabaseFile.h"
#include "DatabaseLock.h"
#include "FileIdentity.h"
#include "Messages.h"

#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace hb {

class DatabaseReadAhead {
public:
    // Takes the lock on the database at path without waiting and, when it is
    // had, starts the read. An empty path, or a lock that another holds or
    // that cannot be had, starts nothing: the caller reads as it always has.
    explicit DatabaseReadAhead(std::string path);
    // Waits for a read that was never taken.
    ~DatabaseReadAhead();
    DatabaseReadAhead(const DatabaseReadAhead&) = delete;
    DatabaseReadAhead& operator=(const DatabaseReadAhead&) = delete;

    // Whether a read of this path was started and not yet taken.
    bool HasReadOf(const std::string& path) const;

    struct Result {
        DatabaseLock lock;
        std::optional<FileIdentity> beforeRead; // taken before the read began
        OpenedDatabase opened;
        std::vector<Message> messages; // what the read would have shown
    };
    // Waits for the read to end and hands over all of it. Only after
    // HasReadOf.
    Result Take();

private:
    std::string m_path;
    Result m_result;
    std::thread m_reader;
    bool m_taken = false;
};

} // namespace hb
