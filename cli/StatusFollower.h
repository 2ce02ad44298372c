#pragma once
// status --follow: one line at the start, one at each change the window
// announces while it runs on the database, and one a minute read from the
// file while no window runs on it. The lines go on until the output is
// closed.

#include "CliCommand.h"
#include "CliOptions.h"
#include "TrackerClient.h"

#include "core/TrackerStatus.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

namespace hb::cli {

class StatusFollower : public QObject {
    Q_OBJECT
public:
    using LineOf = std::function<std::string(const TrackerStatus&)>;

    StatusFollower(const CliOptions& options, CliIo& io, LineOf lineOf);

    // Prints the first line and starts following; false (after a message)
    // when the database cannot be read. exitCode says why.
    bool Start(int& exitCode);

    // A minute has passed: without a window, the line is printed anew from
    // the file.
    void MinutePassed();
    // The window announced a change of its database.
    void WindowChanged(const TrackerStatus& status);
    // A window came or went.
    void WindowRunning(bool running);

signals:
    // The output could not be written (the reader went away): time to stop.
    void outputClosed();

private:
    void Print(const TrackerStatus& status);
    // The window's status when it runs on the database.
    std::optional<TrackerStatus> AskWindow();

    const CliOptions& m_options;
    CliIo& m_io;
    LineOf m_lineOf;
    TrackerClient m_window;
    QTimer m_minute;
    bool m_windowFollowed = false;
};

} // namespace hb::cli
