/*
 * Finds the database the console program is told to use, reads it through the shared file reader
 * with messages sent to standard error, and applies the period options. LoadCliDatabase chains
 * NamedCliDatabase, ReadCliDatabaseFile and the period checks, and reports through exitCode which
 * step stopped it.
 */
#include "CliDatabase.h"

#include "platform/settings/Settings.h"
#include "core/DatabaseFile.h"

#include <cstdio>
#include <cstdlib>
#include <ostream>

namespace hb::cli {

MessageAnswer ErrorStream::ShowMessage(const Message& message)
{
    m_err << message.text << "\n";
    // Always answers Ok, so a message shown while reading never waits for input.
    return MessageAnswer::Ok;
}

std::string CliDatabasePath(const CliOptions& options)
{
    if (options.db)
        return *options.db;
    const char* environment = std::getenv(kDatabaseVariable);
    // An empty HOURBOOK_DB counts as unset and falls through to the settings.
    if (environment && *environment)
        return environment;
    return ReadDatabaseFileSetting();
}

std::optional<std::string> NamedCliDatabase(const CliOptions& options, CliIo& io)
{
    std::string path = CliDatabasePath(options);
    if (path.empty()) {
        io.err << "hourbook-cli: no database: give --db FILE or set " << kDatabaseVariable
               << " (the program has not opened one yet)\n";
        return std::nullopt;
    }
    return path;
}

std::unique_ptr<CDatabase> ReadCliDatabaseFile(const std::string& path, CliIo& io)
{
    ErrorStream messages(io.err);
    OpenedDatabase opened = OpenDatabaseFile(path, messages);
    if (opened.outcome == OpenOutcome::OutOfMemory) {
        io.err << "There is not enough memory to read " << path << ".\n";
    } else if (opened.outcome == OpenOutcome::ReadFailed) {
        char text[64];
        std::snprintf(text, sizeof text, "returned 0x%x.", static_cast<unsigned>(opened.systemError));
        io.err << "Opening " << path << " " << text << "\n";
    } else if (opened.outcome == OpenOutcome::NoDatabase) {
        io.err << "File " << path << " holds no database.\n";
    }
    return std::move(opened.database);
}

std::unique_ptr<CDatabase> LoadCliDatabase(const CliOptions& options, CliIo& io, int& exitCode)
{
    // The status stays at bad arguments until the read succeeds. A missing database name and a
    // wrong period therefore both leave 2, and only a failed read sets 1.
    exitCode = kExitBadArguments;
    const std::optional<std::string> named = NamedCliDatabase(options, io);
    if (!named)
        return nullptr;
    std::unique_ptr<CDatabase> database = ReadCliDatabaseFile(*named, io);
    if (!database) {
        exitCode = kExitUnreadable;
        return nullptr;
    }
    CDatabase& db = *database;
    if (options.from)
        db.m_periodStart = *options.from;
    if (options.to)
        db.m_periodEnd = *options.to;
    // Either bound may come from the options or from the file. For example, --from 10:00 with a
    // file whose period ends at 09:00 the same day is refused here.
    if (db.m_periodStart > db.m_periodEnd) {
        io.err << "The begining of the time interval specified is later than the end.\n";
        return nullptr;
    }
    if (db.m_periodStart == db.m_periodEnd) {
        io.err << "The begining of the time interval specified is the same as the end.\n";
        return nullptr;
    }
    exitCode = kExitOk;
    return database;
}

} // namespace hb::cli
