#pragma once
// Keeps the window's database file safe from other writers and the window
// up to date with the file:
// - the window holds the lock on the database it holds (and refuses one that
//   another copy of the program, or another user, holds);
// - the identity of the file is taken at every read and write, and a save
//   finds the file that the window last read or wrote or does not happen;
// - when another program changes the file (the watcher reports it, or the
//   check before a command finds it), the window reads it again, keeping its
//   selection, and says so in its notice line; a file that cannot be read
//   then leaves the window's database as it is, and is read again at its
//   next change; nothing is saved over it without asking;
// - changes that the window could not save are never dropped for the
//   file's new contents without asking;
// - conflict copies that file-sync tools leave beside the database are
//   merged into it (at the read, through the watcher and before a command),
//   the user choosing where both copies changed the same punch, and then go
//   to the dated backups folder; a copy that cannot be merged is pointed out
//   and left alone for the rest of the run;
// - after every read, the file is kept as the base of later merges (the
//   window's own saves are not: they are not known to have reached the
//   other computer).
// A reload replaces the open database, so it never runs while a command (or
// a nested event loop of a dialog) may still hold a pointer into it: it waits
// until the command has ended.

#include "core/DatabaseFile.h"
#include "core/Database.h"
#include "core/DatabaseLock.h"
#include "core/FileIdentity.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>
#include <string>

namespace hb {

// Whether a save may write the window's database file.
enum class SaveGate {
    Go,       // nothing stands in the way
    Reloads,  // the file changed on disk: it is read again once the command has ended
    Held,     // the file could not be read again and the user chose not to save over it
};

class CMainWindow;
class FileWatcher;

class DatabaseFileGuard : public QObject {
public:
    DatabaseFileGuard(CMainWindow& window, std::unique_ptr<FileWatcher> watcher);
    ~DatabaseFileGuard() override;

    // Tests hand in a watcher that they trigger.
    void SetWatcher(std::unique_ptr<FileWatcher> watcher);

    // Before the window reads its database at path: takes the lock on the
    // file (kept when it is the file already held). False when another copy
    // of the program holds it, after telling the user; nothing is read then.
    bool BeforeRead(const std::string& path);
    // Instead of BeforeRead, when the file at path was read ahead: takes over
    // the lock taken for that read and the identity taken before it.
    void AdoptRead(const std::string& path, DatabaseLock lock, std::optional<FileIdentity> beforeRead);
    // After the read: with a database read, saves must find this file; with
    // none, the lock is let go.
    void AfterRead(bool opened);
    // Whether the last BeforeRead refused the file because another holds it.
    bool Refused() const { return m_refused; }

    // Before the window saves to path. A path other than the one held (New,
    // Save As) is locked first (another holder refuses the save: Reloads,
    // as nothing is read); the file the window holds must be the one it last
    // read or wrote, else the user is told, nothing is written and the file
    // is read again once the command has ended. While the window's changes
    // are not saved, the user chooses instead between reading the file
    // again and saving over it; a file that could not be read again is saved
    // over only when the user says so.
    SaveGate BeforeSave(const std::string& path);
    // The file the window last read or wrote at the path it saves to: the one
    // file its save may replace.
    const std::optional<FileIdentity>& KnownFile() const { return m_known; }
    // After a save to path, whatever its outcome. A save that found the file
    // changed at the last moment is told and followed as a refusal of
    // BeforeSave is.
    void AfterSave(const std::string& path, SaveOutcome outcome);

    // Runs a command of the window: reads the file again first if another
    // program changed it, and holds reloads back until the command has ended.
    // A punch whose save found the file changed is made again on what the
    // reload read.
    void RunCommand(const std::function<void()>& command, bool isPunch);

    // Holds reloads back while it lives, for work outside the command table
    // that keeps pointers into the database (the list's selection change).
    class Hold {
    public:
        explicit Hold(DatabaseFileGuard& guard);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        DatabaseFileGuard& m_guard;
    };

private:
    void OnDiskChange();
    void CatchUpWhenIdle();
    // Reads the file again if it is not the one last read or written.
    void CatchUp();
    // True when the window's database is the file's now.
    bool Reload();
    // The file changed while the window's changes are not saved: whether the
    // user chose to read it again, losing them.
    bool ReadAgainDroppingChanges(const std::string& path);
    // The conflict copies beside the database that this run has not left alone.
    std::vector<std::string> CopiesToMerge() const;
    // Merges the conflict copies beside the database against the base given.
    void MergeConflictCopies(std::unique_ptr<CDatabase> base);
    // After a read: keeps the file as read as the base of later merges, and
    // gives the base kept before it.
    std::unique_ptr<CDatabase> KeepReadAsBase();
    // Tells the user that the save to path did not happen because another
    // program changed the file, and reads it again once the command has ended.
    void RefuseSave(const std::string& path);
    // Takes the lock on the file at path unless it is held already; the lock
    // of another file is let go with what was known of that file. False,
    // after telling the user, when another copy of the program or another
    // user holds it.
    bool HoldLock(const std::string& path);
    // Keeps the lock (held or not) as the one of lockFile; another file's
    // lock goes first, with what was known of that file.
    void Keep(const std::string& lockFile, DatabaseLock lock);
    void LetGo();

    CMainWindow& m_window;
    std::unique_ptr<FileWatcher> m_watcher;
    DatabaseLock m_lock;
    std::string m_lockFile;                  // of the database held, empty for none
    std::optional<FileIdentity> m_known;     // the file last read or written
    std::optional<FileIdentity> m_beforeRead;
    bool m_refused = false;
    bool m_changePending = false;            // a change seen while reloads were held back
    bool m_saveRefused = false;              // a save found the file changed
    std::set<std::string> m_copiesLeft;      // conflict copies not merged, pointed out once
    bool m_unreadable = false;               // the file's last change could not be read
    bool m_readAgainChosen = false;          // the user chose the file over changes not saved
    int m_holds = 0;
    QTimer m_retry;                          // tries a held-back reload again
};

} // namespace hb
