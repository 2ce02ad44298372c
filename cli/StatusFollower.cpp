#include "StatusFollower.h"

#include "CliDatabase.h"
#include "StatusSource.h"

#include <ostream>

namespace hb::cli {

StatusFollower::StatusFollower(const CliOptions& options, CliIo& io, LineOf lineOf)
    : m_options(options)
    , m_io(io)
    , m_lineOf(std::move(lineOf))
{
    m_minute.setInterval(60 * 1000);
    connect(&m_minute, &QTimer::timeout, this, &StatusFollower::MinutePassed);
}

bool StatusFollower::Start(int& exitCode)
{
    m_window.Follow([this](const TrackerStatus& status) { WindowChanged(status); },
                    [this](bool running) { WindowRunning(running); });
    std::optional<TrackerStatus> status = AskWindow();
    if (!status)
        status = ReadFileStatus(m_options, m_io, exitCode);
    if (!status)
        return false;
    Print(*status);
    m_minute.start();
    return true;
}

void StatusFollower::MinutePassed()
{
    if (m_windowFollowed)
        return;
    // Messages of a file that cannot be read now go to standard error; the
    // following goes on, as the file may come back.
    int exitCode = kExitOk;
    if (const std::optional<TrackerStatus> status = ReadFileStatus(m_options, m_io, exitCode))
        Print(*status);
}

void StatusFollower::WindowChanged(const TrackerStatus& status)
{
    if (SameDatabase(status.database, CliDatabasePath(m_options))) {
        m_windowFollowed = true;
        Print(status);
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
            Print(*status);
        return;
    }
    // The window went: from now on the file tells, and it may have changed.
    m_windowFollowed = false;
    MinutePassed();
}

std::optional<TrackerStatus> StatusFollower::AskWindow()
{
    std::optional<TrackerStatus> status = m_window.StatusOf(CliDatabasePath(m_options));
    m_windowFollowed = status.has_value();
    return status;
}

void StatusFollower::Print(const TrackerStatus& status)
{
    m_io.out << m_lineOf(status) << "\n";
    m_io.out.flush();
    if (!m_io.out)
        emit outputClosed();
}

} // namespace hb::cli
