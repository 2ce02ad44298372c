#include "TrackerRoute.h"

#include "BusApplication.h"
#include "CliDatabase.h"
#include "TrackerClient.h"

#include "core/DatabaseLock.h"
#include "core/DatedBackups.h"
#include "core/LockHolder.h"
#include "core/Utf8Text.h"
#include "platform/bus/DataExchangeNames.h"

#include <cstring>
#include <ostream>

namespace hb::cli {
namespace {

// The database file as the punch commands see it in a terminal: no window to
// draw, messages to standard error, saved as the window saves.
class FileTarget : public PunchTarget {
public:
    FileTarget(const std::string& path, CDatabase& database, UserPrompts& prompts)
        : m_path(path)
        , m_database(database)
        , m_prompts(prompts)
        , m_savedSelection(database.m_nSelected)
    {
    }

    // The selection is part of the file: one that changed after the last
    // save (a selection alone, or one made after punching the old project
    // out) is kept only by saving again.
    void SaveSelection()
    {
        if (m_database.m_nSelected != m_savedSelection)
            SaveDatabase();
    }
    bool SaveFailed() const { return m_failed; }

    CDatabase* OpenDatabase() override { return &m_database; }
    UserPrompts& Prompts() override { return m_prompts; }
    bool IsCommentsChecked() const override { return false; }
    bool SaveDatabase() override
    {
        m_savedSelection = m_database.m_nSelected;
        // Every save writes the whole database: the last one tells whether
        // the file holds what the command did.
        m_failed = !SaveWithDatedBackup(m_path, m_database, m_prompts);
        return !m_failed;
    }
    void ShowPunchIcon(PunchShown) override {}
    void ShowPunchButtons(PunchShown) override {}
    void UpdateCommandStates() override {}

private:
    const std::string& m_path;
    CDatabase& m_database;
    UserPrompts& m_prompts;
    int m_savedSelection;
    bool m_failed = false;
};

// Standard error as the prompts of a command in a terminal; the description
// comes with the command, so none is asked for here.
class TerminalPrompts : public UserPrompts {
public:
    explicit TerminalPrompts(std::ostream& err) : m_messages(err) {}
    MessageAnswer ShowMessage(const Message& message) override { return m_messages.ShowMessage(message); }
    bool AskSessionDescription(std::string&) override { return false; }

private:
    ErrorStream m_messages;
};

// The program's reason, which may name a project stored in 8-bit
// characters, as UTF-8 text.
int Refused(CliIo& io, const std::string& text)
{
    io.err << "hourbook-cli: " << ToUtf8Text(text) << "\n";
    return kExitRefused;
}

// A program owns the window's bus name without holding the database's lock,
// while another holds the lock.
std::string UnprovenOwnerText(const BusNameOwner& owner, const std::string& path)
{
    const std::string who =
        owner.process ? "process " + std::to_string(*owner.process) : "connection " + owner.connection;
    return std::string("refused: the program that owns the bus name ") + kExchangeBusName + " (" + who +
           ") does not hold the lock of the database " + path +
           ", so the command was not sent to it; the program that holds the lock cannot be reached";
}

// unproven: the owner of the bus name, when it was found not to hold the
// database's lock and so was not asked.
int RunOnFile(const CliOptions& options, const std::string& path, CliIo& io, const TrackerRequest& request,
              const std::optional<BusNameOwner>& unproven)
{
    const DatabaseLock lock = DatabaseLock::Acquire(path, std::chrono::milliseconds(kLockWaitMs));
    if (lock.Outcome() == LockOutcome::HeldByAnother && unproven)
        return Refused(io, UnprovenOwnerText(*unproven, path));
    if (lock.Outcome() == LockOutcome::HeldByAnother)
        return Refused(io, "the database " + path +
                               " is locked by another program that does not answer; try again when it has ended");
    if (lock.Outcome() == LockOutcome::HeldByAnotherUser)
        return Refused(io, "the database " + path + " is locked by another user; try again when they have let it go");
    if (lock.Outcome() == LockOutcome::Failed) {
        io.err << "hourbook-cli: the database " << path << " cannot be locked: " << std::strerror(lock.SystemError())
               << "\n";
        return kExitUnreadable;
    }
    int exitCode = kExitOk;
    const std::unique_ptr<CDatabase> database = LoadCliDatabase(options, io, exitCode);
    if (!database)
        return exitCode;
    TerminalPrompts prompts(io.err);
    FileTarget target(path, *database, prompts);
    const TrackerOutcome outcome = request.run(target);
    if (!outcome.Done())
        return Refused(io, *outcome.refusal);
    target.SaveSelection();
    return target.SaveFailed() ? kExitUnreadable : kExitOk;
}

} // namespace

int RunTrackerRequest(const CliOptions& options, CliIo& io, const TrackerRequest& request)
{
    const std::optional<std::string> named = NamedCliDatabase(options, io);
    if (!named)
        return kExitBadArguments;
    const std::string& path = *named;
    // Only the holder of the database's lock can be a window running on it;
    // without one, the bus is not asked at all. The bus name's owner is
    // asked only when it is that holder: a program that took the name
    // without the lock never receives the command.
    std::optional<BusNameOwner> unproven;
    if (DatabaseLock::IsHeld(path)) {
        const std::unique_ptr<QCoreApplication> application = EnsureBusApplication();
        TrackerClient window;
        const std::optional<BusNameOwner> owner = window.PinNameOwner();
        const bool ownerHoldsLock = owner && owner->process && ProcessHoldsDatabaseLock(*owner->process, path);
        if (owner && !ownerHoldsLock)
            unproven = owner;
        if (ownerHoldsLock && window.StatusOf(path)) {
            const TrackerReply done = window.Call(request.method, request.arguments);
            if (done.reach == TrackerReach::Answered)
                return kExitOk;
            if (done.reach == TrackerReach::Refused)
                return Refused(io, done.message);
            if (done.reach == TrackerReach::NotSaved) {
                io.err << "hourbook-cli: " << done.message << "\n";
                return kExitNotSaved;
            }
            io.err << "hourbook-cli: the running Hourbook did not answer: " << done.message << "\n";
            return kExitRefused;
        }
    }
    return RunOnFile(options, path, io, request, unproven);
}

} // namespace hb::cli
