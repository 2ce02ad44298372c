#pragma once
// The database the console program reads: opened without a lock, never
// written, with the reporting period of the options.

#include "CliCommand.h"
#include "CliOptions.h"

#include "core/Database.h"

#include <memory>
#include <optional>

namespace hb::cli {

// Writes the program's message texts to err, one a line.
class ErrorStream : public MessageSink {
public:
    explicit ErrorStream(std::ostream& err) : m_err(err) {}
    MessageAnswer ShowMessage(const Message& message) override;

private:
    std::ostream& m_err;
};

// The environment variable that names the database when --db does not.
inline constexpr char kDatabaseVariable[] = "HOURBOOK_DB";

// The path of the database: --db, else $HOURBOOK_DB when set and not empty,
// else [Files] DatabaseFile of the settings.
std::string CliDatabasePath(const CliOptions& options);
// The same, or nothing after saying that no database is named.
std::optional<std::string> NamedCliDatabase(const CliOptions& options, CliIo& io);

// The database in the file at path, or nothing after a message saying why
// it cannot be read.
std::unique_ptr<CDatabase> ReadCliDatabaseFile(const std::string& path, CliIo& io);

// The database of CliDatabasePath, with the
// period of --from and --to over the database's default. Nothing (after a
// message) when it cannot be read or the period is wrong; exitCode says which.
std::unique_ptr<CDatabase> LoadCliDatabase(const CliOptions& options, CliIo& io, int& exitCode);

} // namespace hb::cli
