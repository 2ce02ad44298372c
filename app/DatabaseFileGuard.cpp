#include "DatabaseFileGuard.h"

#include "MainWindow.h"
#include "NotSavedMessages.h"
#include "PunchState.h"
#include "commands/FileMessages.h"

#include "CopyMerge.h"

#include "core/ConflictCopies.h"
#include "core/DatabaseFile.h"
#include "core/DatabaseFileIo.h"
#include "core/DatedBackups.h"
#include "core/MergeBases.h"
#include "platform/desktop/FileWatcher.h"

#include <QThread>

#include <chrono>
#include <utility>

namespace hb {
namespace {

// hourbook-cli holds the lock for the moment of one punch: a window that
// meets it waits that long instead of refusing the file.
constexpr std::chrono::milliseconds kLockWait(1000);
constexpr int kRetryMs = 200;

constexpr char kReloadedNotice[] = "Another program changed the database file; it was read again.";
constexpr char kUnreadableNotice[] =
    "Another program changed the database file, and it could not be read. Hourbook keeps what it shows.";

Message InUseMessage(const std::string& path)
{
    return {FileTitleOf(path) + " is open in another copy of Hourbook. Close it there to use it here.",
            "File Open Error", MessageButtons::Ok, MessageIcon::Exclamation};
}

Message InUseByAnotherUserMessage(const std::string& path)
{
    return {FileTitleOf(path) + " is locked by another user of this computer. Hourbook can use it once that user "
                                "lets it go.",
            "File Open Error", MessageButtons::Ok, MessageIcon::Exclamation};
}

Message ChangedOnDiskMessage(const std::string& path)
{
    return {FileTitleOf(path) + " was changed by another program since Hourbook read it. Hourbook did not save "
                                "over it and reads it again.",
            "FYI", MessageButtons::Ok, MessageIcon::None};
}

Message UnreadableMessage(const std::string& path)
{
    return {"Another program changed " + FileTitleOf(path) +
                ", and Hourbook could not read it again. Hourbook keeps the database it shows, reads the file again "
                "when it next changes, and does not save over it without asking.",
            "File Reading Error", MessageButtons::Ok, MessageIcon::Exclamation};
}

Message SaveOverUnreadableQuestion(const std::string& path)
{
    return {FileTitleOf(path) + " could not be read when another program last changed it. Save the database "
                                "Hourbook shows over it? Its present contents go to the .BAK copy.",
            "Warning", MessageButtons::YesNo, MessageIcon::Exclamation};
}

Message ConflictCopiesMessage(const std::string& path, const std::vector<std::string>& copies)
{
    std::string text = "A file-sync program left copies of " + FileTitleOf(path) + " beside it:\n";
    for (const std::string& copy : copies)
        text += copy + "\n";
    text += "They may hold punches that are not in " + FileTitleOf(path) +
            ". Merge each one into it with File > Merge Copy.";
    return {text, "FYI", MessageButtons::Ok, MessageIcon::None};
}

} // namespace

DatabaseFileGuard::DatabaseFileGuard(CMainWindow& window, std::unique_ptr<FileWatcher> watcher)
    : m_window(window)
{
    SetWatcher(std::move(watcher));
    m_retry.setSingleShot(true);
    m_retry.setInterval(kRetryMs);
    connect(&m_retry, &QTimer::timeout, this, &DatabaseFileGuard::CatchUpWhenIdle);
}

DatabaseFileGuard::~DatabaseFileGuard() = default;

void DatabaseFileGuard::SetWatcher(std::unique_ptr<FileWatcher> watcher)
{
    m_watcher = std::move(watcher);
    m_watcher->SetOnChange([this] { OnDiskChange(); });
    m_watcher->Watch(m_lockFile.empty() ? std::string() : m_window.DatabasePath());
}

bool DatabaseFileGuard::BeforeRead(const std::string& path)
{
    m_refused = !HoldLock(path);
    if (m_refused)
        return false;
    // Taken before the read: a change during the read then shows as a
    // difference at the next check, never as the file read.
    m_beforeRead = IdentityOf(path);
    return true;
}

void DatabaseFileGuard::AdoptRead(const std::string& path, DatabaseLock lock, std::optional<FileIdentity> beforeRead)
{
    Keep(DatabaseLock::LockFileFor(path), std::move(lock));
    m_refused = false;
    m_beforeRead = beforeRead;
}

void DatabaseFileGuard::AfterRead(bool opened)
{
    if (!opened) {
        LetGo();
        return;
    }
    m_known = m_beforeRead;
    m_watcher->Watch(m_window.DatabasePath());
    MergeConflictCopies(KeepReadAsBase());
}

SaveGate DatabaseFileGuard::BeforeSave(const std::string& path)
{
    const bool otherFile = DatabaseLock::LockFileFor(path) != m_lockFile;
    if (!HoldLock(path))
        return SaveGate::Reloads;
    if (otherFile) {
        // A file the user chose to write (New, Save As): what is there now
        // is what the save replaces.
        m_known = IdentityOf(path);
        m_unreadable = false;
        m_watcher->Watch(path);
    }
    const std::optional<FileIdentity> now = IdentityOf(path);
    if (now && now != m_known) {
        if (m_window.IsNotSaved()) {
            if (!ReadAgainDroppingChanges(path)) {
                m_known = now;
                return SaveGate::Go;
            }
            m_readAgainChosen = true;
        }
        RefuseSave(path);
        return SaveGate::Reloads;
    }
    if (m_unreadable && m_window.Prompts().ShowMessage(SaveOverUnreadableQuestion(path)) != MessageAnswer::Yes)
        return SaveGate::Held;
    return SaveGate::Go;
}

void DatabaseFileGuard::AfterSave(const std::string& path, SaveOutcome outcome)
{
    // The file another program put there is not the window's: what the
    // window knew stays, so that the reload sees the difference.
    if (outcome == SaveOutcome::FileChanged) {
        RefuseSave(path);
        return;
    }
    // A failed save leaves the file as it was or in the state it reached;
    // either way it is what the window last wrote.
    m_known = IdentityOf(path);
    if (outcome == SaveOutcome::Saved)
        m_unreadable = false;
}

bool DatabaseFileGuard::ReadAgainDroppingChanges(const std::string& path)
{
    return m_window.Prompts().ShowMessage(ChangedWhileNotSavedQuestion(path)) == MessageAnswer::Yes;
}

void DatabaseFileGuard::RefuseSave(const std::string& path)
{
    m_saveRefused = true;
    m_changePending = true;
    // A user who chose the file over the window's changes knows already.
    if (!m_readAgainChosen)
        m_window.Prompts().ShowMessage(ChangedOnDiskMessage(path));
    QTimer::singleShot(0, this, &DatabaseFileGuard::CatchUpWhenIdle);
}

void DatabaseFileGuard::RunCommand(const std::function<void()>& command, bool isPunch)
{
    if (m_holds == 0) {
        m_window.SetNotice({});
        CatchUp();
    }
    m_saveRefused = false;
    {
        const Hold hold(*this);
        command();
    }
    if (isPunch && m_saveRefused && m_holds == 0) {
        // The punch was made on the file as it was before another program
        // changed it: make it again on what the file holds now.
        CatchUp();
        m_saveRefused = false;
        const Hold hold(*this);
        command();
    }
}

DatabaseFileGuard::Hold::Hold(DatabaseFileGuard& guard)
    : m_guard(guard)
{
    ++m_guard.m_holds;
}

DatabaseFileGuard::Hold::~Hold()
{
    if (--m_guard.m_holds == 0 && m_guard.m_changePending)
        QTimer::singleShot(0, &m_guard, &DatabaseFileGuard::CatchUpWhenIdle);
}

void DatabaseFileGuard::OnDiskChange()
{
    m_changePending = true;
    CatchUpWhenIdle();
}

void DatabaseFileGuard::CatchUpWhenIdle()
{
    if (!m_changePending)
        return;
    if (m_holds > 0)
        return; // the end of the hold comes back here
    // Inside a dialog's event loop a command may still hold pointers into the
    // database: try again once the dialog has ended.
    if (QThread::currentThread()->loopLevel() > 1) {
        m_retry.start();
        return;
    }
    CatchUp();
}

void DatabaseFileGuard::CatchUp()
{
    m_changePending = false;
    if (m_lockFile.empty() || !m_window.OpenDatabase())
        return;
    const std::optional<FileIdentity> now = IdentityOf(m_window.DatabasePath());
    // A file that is gone for the moment (a sync tool between removing the
    // old version and moving in the new one) is read when it is back.
    if (now && now != m_known && Reload())
        MergeConflictCopies(KeepReadAsBase());
    else if (!CopiesToMerge().empty()) // the base is read only when there is something to merge
        MergeConflictCopies(ReadMergeBase(m_window.DatabasePath()));
}

std::vector<std::string> DatabaseFileGuard::CopiesToMerge() const
{
    std::vector<std::string> copies = ConflictCopiesOf(m_window.DatabasePath());
    std::erase_if(copies, [this](const std::string& name) { return m_copiesLeft.count(name) != 0; });
    return copies;
}

std::unique_ptr<CDatabase> DatabaseFileGuard::KeepReadAsBase()
{
    // A conflict copy made before this read descends from the base kept
    // before it, not from the file as read now.
    std::unique_ptr<CDatabase> before = ReadMergeBase(m_window.DatabasePath());
    KeepMergeBase(m_window.DatabasePath());
    return before;
}

bool DatabaseFileGuard::Reload()
{
    const std::string path = m_window.DatabasePath();
    const std::optional<FileIdentity> beforeRead = IdentityOf(path);
    const bool readAgainChosen = std::exchange(m_readAgainChosen, false);
    if (m_window.IsNotSaved() && !readAgainChosen && !ReadAgainDroppingChanges(path)) {
        // The window's database goes over the file at the next save.
        m_known = beforeRead;
        return false;
    }
    // Read beside the window's database, which stays when the file cannot
    // be read: a change to it then is read again.
    KeptMessages readMessages;
    OpenedDatabase opened = OpenDatabaseFile(path, readMessages);
    m_known = beforeRead;
    if (!opened.database) {
        m_unreadable = true;
        m_window.Prompts().ShowMessage(UnreadableMessage(path));
        m_window.SetNotice(kUnreadableNotice);
        return false;
    }
    m_unreadable = false;
    const CProject* selected = m_window.OpenDatabase()->m_pSelected;
    const std::optional<std::string> selectedName =
        selected ? std::optional<std::string>(selected->m_name) : std::nullopt;
    m_window.ReplaceDatabase(std::move(opened.database));
    // The window's selection stays, unless its project is gone.
    CDatabase& reloaded = *m_window.OpenDatabase();
    if (selectedName) {
        reloaded.SelectProject(*selectedName);
    } else {
        reloaded.m_nSelected = -1;
        reloaded.m_pSelected = nullptr;
    }
    m_window.ShowDatabaseAnew();
    m_window.NoteDatabaseChange();
    m_window.SetNotice(kReloadedNotice);
    return true;
}

void DatabaseFileGuard::MergeConflictCopies(std::unique_ptr<CDatabase> base)
{
    const std::string path = m_window.DatabasePath();
    std::string resolved;
    if (ResolveLinks(path, resolved) != 0)
        resolved = path;
    std::vector<std::string> left;
    for (const std::string& name : CopiesToMerge()) {
        if (!m_window.OpenDatabase())
            break;
        const std::string copy = FolderOf(resolved) + "/" + name;
        const WindowBusy::Running running(m_window.Busy());
        const CopyMergeResult merged = MergeCopyIntoWindow(m_window, copy, CopyOrigin::SyncTool, base.get());
        // A merged copy goes with the dated backups, never away.
        if ((merged == CopyMergeResult::Merged || merged == CopyMergeResult::NothingNew) &&
            SetAsideInFolder(copy, DatedBackupFolder()) == 0)
            continue;
        m_copiesLeft.insert(name);
        left.push_back(name);
    }
    if (!left.empty())
        m_window.Prompts().ShowMessage(ConflictCopiesMessage(path, left));
}

bool DatabaseFileGuard::HoldLock(const std::string& path)
{
    const std::string lockFile = DatabaseLock::LockFileFor(path);
    if (lockFile == m_lockFile && m_lock.IsHeld())
        return true;
    DatabaseLock lock = DatabaseLock::Acquire(path, kLockWait);
    if (lock.Outcome() == LockOutcome::HeldByAnother) {
        m_window.Prompts().ShowMessage(InUseMessage(path));
        return false;
    }
    if (lock.Outcome() == LockOutcome::HeldByAnotherUser) {
        m_window.Prompts().ShowMessage(InUseByAnotherUserMessage(path));
        return false;
    }
    // A lock that cannot be had at all (a folder the program may not write,
    // a file system without locks) leaves the file usable; its saves fail or
    // succeed on their own.
    Keep(lockFile, std::move(lock));
    return true;
}

void DatabaseFileGuard::Keep(const std::string& lockFile, DatabaseLock lock)
{
    if (lockFile != m_lockFile) {
        LetGo();
        m_lockFile = lockFile;
    }
    m_lock = std::move(lock);
}

void DatabaseFileGuard::LetGo()
{
    m_lock.Release();
    m_lockFile.clear();
    m_known.reset();
    m_changePending = false;
    m_watcher->Watch({});
}

} // namespace hb
