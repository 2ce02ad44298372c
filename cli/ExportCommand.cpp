/*
 * Writes the sessions of one period, and of one project if --project names it, in a chosen export
 * format to standard output or to the -o file. The arguments are checked first: there must be no
 * positional words and --format must name a known format. Then the database is loaded, and any
 * --project must be one of its projects. Only then is the text made, so a bad argument never
 * leaves a partial export; a failed write gives kExitUnreadable.
 */
#include "CliCommand.h"
#include "CliDatabase.h"

#include "core/ExportFormat.h"
#include "reports/TextSink.h"

#include <filesystem>
#include <ostream>

namespace hb::cli {

namespace {

int BadArguments(CliIo& io, std::string_view text)
{
    io.err << "hourbook-cli: " << text << "\n";
    PrintUsageLine(FindCliCommand("export"), io.err);
    return kExitBadArguments;
}

// Success is judged by the stream's state after the flush, so a write failure the stream reports
// turns into kExitUnreadable rather than kExitOk.
int WriteToOutput(const std::string& text, CliIo& io)
{
    io.out.write(text.data(), static_cast<std::streamsize>(text.size()));
    io.out.flush();
    return io.out ? kExitOk : kExitUnreadable;
}

int WriteToFile(const std::string& text, const CliOptions& options, CliIo& io)
{
    // The export never replaces the database it is made from.
    std::error_code error;
    // When the output file does not exist yet, equivalent reports an error through error and
    // returns false, so a new file passes; only an existing path naming the same file as the
    // database is refused.
    if (std::filesystem::equivalent(*options.output, CliDatabasePath(options), error)) {
        io.err << "hourbook-cli: -o " << *options.output << " is the database itself\n";
        return kExitBadArguments;
    }
    FileSink file(*options.output);
    file.Write(text);
    if (!file.Close()) {
        io.err << "Could not write the export file " << *options.output << ": " << file.Error() << "\n";
        return kExitUnreadable;
    }
    return kExitOk;
}

} // namespace

int RunExportCommand(Args args, CliIo& io)
{
    const std::optional<CliOptions> options = ParseCliOptions(args, {.period = true, .exportSessions = true}, io.err);
    if (!options)
        return kExitBadArguments;
    if (!options->positional.empty())
        return BadArguments(io, "export takes no \"" + options->positional[0] + "\"");
    if (!options->format)
        return BadArguments(io, "name a format: --format csv, json, ical or timew");
    const std::optional<ExportFormat> format = ExportFormatNamed(*options->format);
    if (!format)
        return BadArguments(io, "unknown format \"" + *options->format + "\" (csv, json, ical or timew)");

    int exitCode = kExitOk;
    const std::unique_ptr<CDatabase> db = LoadCliDatabase(*options, io, exitCode);
    if (!db)
        return exitCode;
    if (options->project && !db->FindProject(*options->project)) {
        io.err << "hourbook-cli: There is no project named " << *options->project
               << " (hourbook-cli projects lists them)\n";
        return kExitBadArguments;
    }

    // The period is the one the loaded database holds in m_periodStart and m_periodEnd; with no
    // --project the scope's project is empty.
    const ExportScope scope{db->m_periodStart, db->m_periodEnd, options->project};
    const std::string text = WriteExport(*format, SelectExportedSessions(*db, scope), Now());
    return options->output ? WriteToFile(text, *options, io) : WriteToOutput(text, io);
}

} // namespace hb::cli
