#pragma once
// One writer per database file: an advisory lock that a program holds for as
// long as it may write the database.
//
// The lock is an open-file-description lock (F_OFD_SETLK) on a small lock
// file beside the database: "DATA/WORK.TIM" is locked through
// "DATA/.WORK.TIM.lock". Symbolic links are followed first, so every path that
// names the same database file locks the same lock file. The lock file is not
// the database, so the rename by which a save puts a new database file in
// place leaves the lock untouched. The lock belongs to the open lock file, not
// to the process: two holders in one process exclude each other as two
// processes do, and the lock ends when its holder closes it or dies. The lock
// file's presence means nothing: one left behind by a killed program never
// blocks anyone, and a holder removes the file when it lets go.
//
// The lock file has the permission bits of the database (and always lets its
// owner read and write it): a user who may not read the database cannot open
// the lock file either, and so cannot hold it to keep its owner out. A lock
// that another user holds is told apart from one of this user's programs:
// the lock file belongs to another user, or the lock is a read lock, which
// Hourbook never takes but anyone who may read the lock file can.
//
// Usage:
//     DatabaseLock lock = DatabaseLock::Acquire(path);
//     switch (lock.Outcome()) {
//     case LockOutcome::Acquired:          ... write; the destructor releases ...
//     case LockOutcome::HeldByAnother:     ... another program writes this database ...
//     case LockOutcome::HeldByAnotherUser: ... another user's program holds it ...
//     case LockOutcome::Failed:            ... lock.SystemError() says why (errno) ...
//     }

#include <chrono>
#include <string>

namespace hb {

enum class LockOutcome {
    Acquired,          // this object holds the lock until it is released or destroyed
    HeldByAnother,     // another holder of this user's (in this or another process) has it
    HeldByAnotherUser, // a program of another user has it
    Failed,            // the lock file could not be made or locked; see SystemError()
};

class DatabaseLock {
public:
    // Holds nothing; Outcome() is Failed with no system error.
    DatabaseLock() = default;
    ~DatabaseLock();
    DatabaseLock(DatabaseLock&& other) noexcept;
    DatabaseLock& operator=(DatabaseLock&& other) noexcept;
    DatabaseLock(const DatabaseLock&) = delete;
    DatabaseLock& operator=(const DatabaseLock&) = delete;

    // Tries to take the lock on the database at databasePath (which need not
    // exist yet; its folder must). While another holder has it, tries again
    // until wait has passed: zero tries once. Never blocks longer than wait.
    static DatabaseLock Acquire(const std::string& databasePath,
                                std::chrono::milliseconds wait = std::chrono::milliseconds(0));

    LockOutcome Outcome() const { return m_outcome; }
    bool IsHeld() const { return m_outcome == LockOutcome::Acquired; }
    // The errno value behind Failed; 0 otherwise.
    int SystemError() const { return m_systemError; }

    // Lets go of the lock now (nothing if not held); Outcome() becomes Failed
    // with no system error, as for a lock never taken.
    void Release();

    // Whether some holder (in this or another process) has the lock on the
    // database at databasePath now, asked without taking it and without
    // making the lock file. False when it cannot be told.
    static bool IsHeld(const std::string& databasePath);

    // The lock file for a database path, after following symbolic links.
    static std::string LockFileFor(const std::string& databasePath);

private:
    LockOutcome m_outcome = LockOutcome::Failed;
    int m_systemError = 0;
    int m_fd = -1;
    std::string m_lockFile;
};

} // namespace hb
