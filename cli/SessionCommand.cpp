/*
 * Runs add, edit and delete of sessions. Each reads its words, with dates and times joined by
 * JoinDatesAndTimes, then hands RunTrackerRequest a bus method name, its arguments and a callback
 * that makes the change on a PunchTarget. Edit and delete name a session by its project and either
 * "last" or its start.
 */
#include "CliCommand.h"
#include "TrackerRoute.h"

#include "core/SessionCommands.h"

#include <ostream>

namespace hb::cli {
namespace {

// The session that words name: a project, then "last" or its start.
std::optional<SessionChoice> ReadSessionChoice(const std::vector<std::string>& words, std::ostream& err)
{
    // words needs at least two entries; both callers make sure there are exactly two.
    SessionChoice choice{.project = words[0]};
    // Only the exact word "last" picks the last session, and with it the start keeps its default.
    choice.last = words[1] == "last";
    if (choice.last)
        return choice;
    const std::optional<Timestamp> start = ReadCliDateTime("the session's start", words[1], err);
    if (!start)
        return std::nullopt;
    choice.start = *start;
    return choice;
}

QVariantList ChoiceArguments(const SessionChoice& choice)
{
    // The start is sent as a 64-bit count even when last is set.
    return {QString::fromStdString(choice.project), choice.last, qint64(choice.start.Count())};
}

int BadWords(const char* command, CliIo& io)
{
    // Only the usage line is printed, without a message of its own.
    PrintUsageLine(FindCliCommand(command), io.err);
    return kExitBadArguments;
}

} // namespace

int RunAddCommand(Args args, CliIo& io)
{
    const std::optional<CliOptions> options = ParseCliOptions(args, {.message = true}, io.err);
    if (!options)
        return kExitBadArguments;
    const std::vector<std::string> words = JoinDatesAndTimes(options->positional);
    // After joining there must be three words: project, FROM and TO.
    if (words.size() != 3)
        return BadWords("add", io);
    const std::string project = words[0];
    const std::optional<Timestamp> timeIn = ReadCliDateTime("FROM", words[1], io.err);
    // TO is read only after FROM was read, so a bad FROM gives a single message; either failure
    // leaves timeOut empty and ends with kExitBadArguments.
    const std::optional<Timestamp> timeOut = timeIn ? ReadCliDateTime("TO", words[2], io.err) : std::nullopt;
    if (!timeOut)
        return kExitBadArguments;
    // Without -m the session gets an empty description.
    const std::string description = options->message.value_or("");
    return RunTrackerRequest(*options, io,
                             {"AddSession",
                              {QString::fromStdString(project), qint64(timeIn->Count()), qint64(timeOut->Count()),
                               QString::fromStdString(description)},
                              [&](PunchTarget& target) {
                                  return TrackerAddSession(target, project, *timeIn, *timeOut, description);
                              }});
}

int RunEditCommand(Args args, CliIo& io)
{
    const std::optional<CliOptions> options = ParseCliOptions(args, {.edit = true}, io.err);
    if (!options)
        return kExitBadArguments;
    const std::vector<std::string> words = JoinDatesAndTimes(options->positional);
    if (words.size() != 2)
        return BadWords("edit", io);
    const std::optional<SessionChoice> choice = ReadSessionChoice(words, io.err);
    if (!choice)
        return kExitBadArguments;
    const SessionChanges changes{options->from, options->to, options->message};
    if (!changes.timeIn && !changes.timeOut && !changes.description) {
        io.err << "hourbook-cli: edit changes --from, --to or -m; none was given\n";
        return kExitBadArguments;
    }
    // Only the changes given become keys ("in", "out" and "description"), so -m with empty text
    // still sends its key, while a change not given sends none.
    QVariantMap changed;
    if (changes.timeIn)
        changed.insert(QStringLiteral("in"), qint64(changes.timeIn->Count()));
    if (changes.timeOut)
        changed.insert(QStringLiteral("out"), qint64(changes.timeOut->Count()));
    if (changes.description)
        changed.insert(QStringLiteral("description"), QString::fromStdString(*changes.description));
    QVariantList arguments = ChoiceArguments(*choice);
    // The map goes as a fourth argument, after the three of the choice.
    arguments << changed;
    return RunTrackerRequest(
        *options, io,
        {"EditSession", arguments, [&](PunchTarget& target) { return TrackerEditSession(target, *choice, changes); }});
}

int RunDeleteCommand(Args args, CliIo& io)
{
    const std::optional<CliOptions> options = ParseCliOptions(args, {}, io.err);
    if (!options)
        return kExitBadArguments;
    const std::vector<std::string> words = JoinDatesAndTimes(options->positional);
    if (words.size() != 2)
        return BadWords("delete", io);
    const std::optional<SessionChoice> choice = ReadSessionChoice(words, io.err);
    if (!choice)
        return kExitBadArguments;
    return RunTrackerRequest(*options, io,
                             {"DeleteSession", ChoiceArguments(*choice),
                              [&](PunchTarget& target) { return TrackerDeleteSession(target, *choice); }});
}

} // namespace hb::cli
