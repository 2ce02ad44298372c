/*
 * Creates an empty database in a file that does not exist yet. It takes one path and an optional
 * --name, checks that the name fits in a database file, refuses any existing path, and saves
 * through SaveWithDatedBackup, whose messages go to the error stream.
 */
#include "CliCommand.h"
#include "CliDatabase.h"

#include "core/DatabaseCapacity.h"
#include "core/DatedBackups.h"

#include <filesystem>
#include <ostream>

namespace hb::cli {

// Creates an empty database in a file that does not exist yet, as File > New
// does, named by --name or after the file.
int RunNewCommand(Args args, CliIo& io)
{
    const std::optional<CliOptions> options = ParseCliOptions(args, {.newDatabase = true}, io.err);
    if (!options)
        return kExitBadArguments;
    if (options->positional.size() != 1 || options->positional[0].empty()) {
        io.err << "hourbook-cli: new takes the database file\n";
        PrintUsageLine(FindCliCommand("new"), io.err);
        return kExitBadArguments;
    }
    const std::string& path = options->positional[0];
    // --name wins even when it is empty; otherwise the file name without its extension is used, so
    // "work/Hours.hbk" gives "Hours".
    const std::string name = options->name.value_or(std::filesystem::path(path).stem().string());
    if (!FitsInFile(name)) {
        io.err << "hourbook-cli: the name is longer than 65,535 characters, more than a database file can hold\n";
        return kExitBadArguments;
    }
    std::error_code error;
    // symlink_status does not follow links, so a dangling link counts as existing; a failure to
    // examine the path gives a type other than not_found and is refused too.
    if (std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found) {
        io.err << "hourbook-cli: " << path << " exists; new never writes over a file\n";
        return kExitRefused;
    }
    ErrorStream messages(io.err);
    return SaveWithDatedBackup(path, CDatabase(name), messages) ? kExitOk : kExitUnreadable;
}

} // namespace hb::cli
