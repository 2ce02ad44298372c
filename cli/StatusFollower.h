#pragma once
// status --follow: one line at the start, one at each change the window
// announces while it runs on the database, and otherwise one at each save
// of the database file (the file and its folder are watched: a save puts a
// new file in place) and one a minute for the running time. While the file
// is missing, the line says so. When the window or the session bus goes,
// the file tells again. The lines go on until the output is closed.

#include "CliCommand.h"
#include "CliOptions.h"
#include "TrackerClient.h"

#include "core/FileIdentity.h"
#include "core/TrackerStatus.h"
#include "platform/desktop/QtFileWatcher.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

namespace hb::cli {

class StatusFollower : public QObject {
    Q_OBJECT
public:
    using LineOf = std::function<std::string(const TrackerStatus&)>;
    // The line while the database file at the path is missing.
    using MissingLineOf = std::function<std::string(const std::string&)>;

    StatusFollower(const CliOptions& options, CliIo& io, LineOf lineOf, MissingLineOf missingLineOf);

    // Prints the first line and starts following; false (after a message)
    // when no database is named or its file cannot be read. exitCode says
    // why.
    bool Start(int& exitCode);

    // A minute has passed: without a window, the line is printed anew from
    // the file.
    void MinutePassed();
    // Something changed in the database's folder: a new file is printed.
    void FileChanged();
    // The window announced a change of its database.
    void WindowChanged(const TrackerStatus& status);
    // A window came or went (or the bus went with it).
    void WindowRunning(bool running);

signals:
    // The output could not be written (the reader went away): time to stop.
    void outputClosed();

private:
    // Whether the window still tells; when its bus went, the file tells.
    bool WindowTells();
    // The line from the file as it is now (the missing line when there is
    // none); with onlyChanged, only when it differs from the last line.
    // False when the file cannot be read.
    bool PrintFromFile(int& exitCode, bool onlyChanged = false);
    void Print(const std::string& line);
    // The window's status when it runs on the database.
    std::optional<TrackerStatus> AskWindow();

    const CliOptions& m_options;
    CliIo& m_io;
    LineOf m_lineOf;
    MissingLineOf m_missingLineOf;
    std::string m_path;
    TrackerClient m_window;
    QtFileWatcher m_file;
    QTimer m_minute;
    bool m_windowFollowed = false;
    // The file whose status was printed last; nothing after the missing line.
    std::optional<FileIdentity> m_printedFile;
    std::string m_lastLine;
};

} // namespace hb::cli
