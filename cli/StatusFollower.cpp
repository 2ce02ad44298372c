#include "StatusFollower.h"

#include "CliDatabase.h"
#include "StatusSource.h"

#include <ostream>

namespace hb::cli {

StatusFollower::StatusFollower(const CliOptions& options, CliIo& io, LineOf lineOf, MissingLineOf missingLineOf)
    : m_options(options)
    , m_io(io)
    , m_lineOf(std::move(lineOf))
    , m_missingLineOf(std::move(missingLineOf))
{
    m_minute.setInterval(60 * 1000);
    connect(&m_minute, &QTimer::timeout, this, &StatusFollower::MinutePassed);
    m_file.SetOnChange([this] { FileChanged(); });
}

bool StatusFollower::Start(int& exitCode)
{
    const std::optional<std::string> named = NamedCliDatabase(m_options, m_io);
    if (!named) {
        exitCode = kExitBadArguments;
        return false;
    }
    m_path = *named;
    m_window.Follow([this](const TrackerStatus& status) { WindowChanged(status); },
                    [this](bool running) { WindowRunning(running); });
    m_file.Watch(m_path);
    m_minute.start();
    if (const std::optional<TrackerStatus> status = AskWindow()) {
        Print(m_lineOf(*status));
        return true;
    }
    return PrintFromFile(exitCode);
}

void StatusFollower::MinutePassed()
{
    if (WindowTells())
        return;
    // Messages of a file that cannot be read now go to standard error; the
    // following goes on, as the file may come back.
    int exitCode = kExitOk;
    PrintFromFile(exitCode);
}

void StatusFollower::FileChanged()
{
    if (WindowTells())
        return;
    // The folder changes at every step of a save (and with the lock file):
    // a line for each new file, one for the file going.
    const std::optional<FileIdentity> now = IdentityOf(m_path);
    if (now == m_printedFile)
        return;
    int exitCode = kExitOk;
    PrintFromFile(exitCode, true);
}

void StatusFollower::WindowChanged(const TrackerStatus& status)
{
    if (SameDatabase(status.database, m_path)) {
        m_windowFollowed = true;
        Print(m_lineOf(status));
    } else if (m_windowFollowed) {
        // The window opened another database: from now on the file tells.
        m_windowFollowed = false;
        MinutePassed();
    }
}

void StatusFollower::WindowRunning(bool running)
{
    if (running) {
        if (const std::optional<TrackerStatus> status = AskWindow())
            Print(m_lineOf(*status));
        return;
    }
    // The window (or the bus) went: from now on the file tells, and it may
    // have changed.
    if (!m_windowFollowed)
        return;
    m_windowFollowed = false;
    MinutePassed();
}

bool StatusFollower::WindowTells()
{
    if (m_windowFollowed && !m_window.Connected())
        m_windowFollowed = false;
    return m_windowFollowed;
}

bool StatusFollower::PrintFromFile(int& exitCode, bool onlyChanged)
{
    const std::optional<FileIdentity> identity = IdentityOf(m_path);
    std::string line;
    if (!identity) {
        line = m_missingLineOf(m_path);
    } else {
        const std::optional<TrackerStatus> status = ReadFileStatus(m_options, m_io, exitCode);
        if (!status)
            return false;
        line = m_lineOf(*status);
    }
    m_printedFile = identity;
    if (!onlyChanged || line != m_lastLine)
        Print(line);
    return true;
}

std::optional<TrackerStatus> StatusFollower::AskWindow()
{
    std::optional<TrackerStatus> status = m_window.StatusOf(m_path);
    m_windowFollowed = status.has_value();
    return status;
}

void StatusFollower::Print(const std::string& line)
{
    m_lastLine = line;
    m_io.out << line << "\n";
    m_io.out.flush();
    if (!m_io.out)
        emit outputClosed();
}

} // namespace hb::cli
