/*
 * Writes one of the text reports of the database to standard output or to the -o file.
 * RunReportCommand finds the report word in kKinds, refuses options that do not fit it, loads the
 * database and selects a --project; WriteReport then makes clipboard text, a tab-separated report
 * or the kind's plain report. Wrong words end with kExitBadArguments and the usage line, and a
 * report not made or not written ends with kExitUnreadable.
 */
#include "CliCommand.h"
#include "CliDatabase.h"

#include "reports/BusyCursor.h"
#include "reports/ClipboardPoster.h"
#include "reports/TextReports.h"
#include "reports/TodaysPeriod.h"

#include <filesystem>
#include <optional>
#include <ostream>

namespace hb::cli {

namespace {

// The today word shares ReportKind::Aggregate with aggregate; its today flag is what sets it
// apart.
struct KindName {
    std::string_view name;
    ReportKind kind;
    bool today;
};

constexpr KindName kKinds[] = {
    {"aggregate", ReportKind::Aggregate, false}, {"today", ReportKind::Aggregate, true},
    {"detailed", ReportKind::Detailed, false},   {"daily", ReportKind::Daily, false},
    {"dump", ReportKind::Dump, false},
};

int BadArguments(CliIo& io, std::string_view text)
{
    io.err << "hourbook-cli: " << text << "\n";
    PrintUsageLine(FindCliCommand("report"), io.err);
    return kExitBadArguments;
}

// The report's bytes into the sink, as the program writes its file (or its
// clipboard block). False when the report could not be made (its message
// has been shown).
bool WriteReport(const KindName& kind, const CliOptions& options, CDatabase& db, TextSink& sink, MessageSink& messages)
{
    std::optional<TodaysPeriod> today;
    // The period object lives until WriteReport returns, so it is there for whichever report is
    // made.
    if (kind.today)
        today.emplace(db);
    if (options.clipboardText) {
        const ReportScope scope(db);
        const std::optional<std::string> block = MakeClipboardBlock(kind.kind, db, messages);
        if (!block)
            return false;
        // Only the bytes before the first NUL go out; with no NUL, find gives npos and the whole
        // block is written.
        sink.Write(std::string_view(*block).substr(0, block->find('\0')));
        return true;
    }
    ReportText text(sink, TextMedium::File);
    // Any kind but Detailed takes the aggregate tabbed form here, which also covers today;
    // RunReportCommand lets --tab through only for the aggregate and detailed kinds.
    if (options.tab)
        return kind.kind == ReportKind::Detailed ? WriteDetailedTabbed(db, text, messages)
                                                 : WriteAggregateTabbed(db, text, messages);
    switch (kind.kind) {
    case ReportKind::Aggregate: return WriteAggregateReport(db, text, messages);
    case ReportKind::Detailed: return WriteDetailedReport(db, text, messages);
    case ReportKind::Daily: return WriteDailyReport(db, text, messages);
    case ReportKind::Dump: return WriteDumpReport(db, text, messages);
    }
    return false;
}

} // namespace

int RunReportCommand(Args args, CliIo& io)
{
    const std::optional<CliOptions> options = ParseCliOptions(args, {.period = true, .report = true}, io.err);
    if (!options)
        return kExitBadArguments;
    if (options->positional.size() != 1)
        return BadArguments(io, "name one report: aggregate, today, detailed, daily or dump");
    const KindName* kind = nullptr;
    // The names in kKinds all differ, so at most one entry matches.
    for (const KindName& k : kKinds)
        if (k.name == options->positional[0])
            kind = &k;
    if (!kind)
        return BadArguments(io, "unknown report \"" + options->positional[0] + "\"");
    if (options->tab && options->clipboardText)
        return BadArguments(io, "--tab and --clipboard-text exclude each other");
    if (options->tab && kind->kind != ReportKind::Aggregate && kind->kind != ReportKind::Detailed)
        return BadArguments(io, "--tab is for the aggregate, today and detailed reports");
    if (kind->today && (options->from || options->to))
        return BadArguments(io, "the today report covers the current day: no --from or --to");
    if (options->project && kind->kind != ReportKind::Detailed)
        return BadArguments(io, "--project is for the detailed report");

    int exitCode = kExitOk;
    std::unique_ptr<CDatabase> db = LoadCliDatabase(*options, io, exitCode);
    // With no database, the exit code is returned as LoadCliDatabase left it.
    if (!db)
        return exitCode;
    if (options->project && !db->SelectProject(*options->project)) {
        io.err << "hourbook-cli: There is no project named " << *options->project
               << " (hourbook-cli projects lists them)\n";
        return kExitBadArguments;
    }

    ErrorStream messages(io.err);
    if (!options->output) {
        StreamSink out(io.out);
        const bool made = WriteReport(*kind, *options, *db, out, messages);
        io.out.flush();
        // kExitOk needs both the report to be made and the stream to be still good after the
        // flush.
        return made && io.out ? kExitOk : kExitUnreadable;
    }
    // The report never replaces the database it is made from.
    std::error_code error;
    // With an error_code, equivalent does not throw: when the output does not exist yet or cannot
    // be checked, it gives false and the report is written.
    if (std::filesystem::equivalent(*options->output, CliDatabasePath(*options), error)) {
        io.err << "hourbook-cli: -o " << *options->output << " is the database itself\n";
        return kExitBadArguments;
    }
    FileSink file(*options->output);
    const bool made = WriteReport(*kind, *options, *db, file, messages);
    // The file is closed and checked before made is looked at, so a failed write shows the file's
    // error even for a report that was made.
    if (!file.Close()) {
        io.err << "Could not write the report file " << *options->output << ": " << file.Error() << "\n";
        return kExitUnreadable;
    }
    return made ? kExitOk : kExitUnreadable;
}

} // namespace hb::cli
