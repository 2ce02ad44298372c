/*
 * Asks the running program over the session bus for a project's hours: the words give a project
 * and an optional --topic, and without --topic the topic of the database file in the settings is
 * used. RunQueryCommand makes sure an application object exists for the bus,
 * ConverseOnOwnConnection opens a named connection, and Converse calls Connect before Request so
 * that a refused topic and an unknown project get different messages. A missing answer of any kind
 * ends with kExitNoAnswer, wrong words with kExitBadArguments, and output that cannot be written
 * with kExitUnreadable.
 */
#include "QueryCommand.h"

#include "BusApplication.h"

#include "platform/bus/DataExchangeNames.h"
#include "platform/settings/Settings.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>

#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace hb::cli {
namespace {

struct QueryArgs {
    std::string project;
    std::optional<std::string> topic;
};

// Only words starting with "--" are options, and none after the end marker, so "-x", or any name
// after the marker, is taken as the project. A later --topic replaces an earlier one. E.g.
// ["--topic", "/a.db", "Work"] gives project "Work" and topic "/a.db", while two names are
// refused.
std::optional<QueryArgs> ParseQueryArgs(Args args, std::ostream& err)
{
    std::optional<std::string> project;
    std::optional<std::string> topic;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const bool option = !optionsEnded && args[i].starts_with("--");
        if (option && args[i] == kEndOfOptions) {
            optionsEnded = true;
        } else if (option && args[i] == "--topic") {
            // The end marker is not taken as the path, so "--topic --" is an error rather than a
            // topic.
            if (i + 1 == args.size() || args[i + 1] == kEndOfOptions) {
                err << "hourbook-cli: --topic needs a path\n";
                return std::nullopt;
            }
            topic = args[++i];
        } else if (option && args[i].starts_with("--topic=")) {
            // With nothing after "=" the topic is empty, and that empty topic is sent instead of
            // the one from the settings.
            topic = args[i].substr(std::string_view("--topic=").size());
        } else if (option) {
            err << "hourbook-cli: query has no option \"" << args[i] << "\"\n";
            return std::nullopt;
        } else if (project) {
            err << "hourbook-cli: query takes one project name\n";
            return std::nullopt;
        } else {
            project = args[i];
        }
    }
    if (!project) {
        err << "hourbook-cli: query needs a project name\n";
        return std::nullopt;
    }
    return QueryArgs{*project, topic};
}

// One method of the running program's exchange interface.
QDBusMessage Call(QDBusConnection& bus, const char* method, const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kExchangeBusName, kExchangeObjectPath, kExchangeInterface,
                                                      QString::fromLatin1(method));
    call.setArguments(arguments);
    // The call blocks until a reply comes; a failure comes back as an error message, which the
    // callers read through its type and error name.
    return bus.call(call);
}

bool IsAnswer(const QDBusMessage& reply)
{
    // An error reply, or a reply with no arguments or several, is treated as no answer.
    return reply.type() == QDBusMessage::ReplyMessage && reply.arguments().size() == 1;
}

int ReportNoAnswer(const QDBusMessage& reply, CliIo& io)
{
    // ServiceUnknown means nothing owns the exchange's bus name, which is told as the program not
    // running; any other error shows the bus's own message.
    if (reply.errorName() == QDBusError::errorString(QDBusError::ServiceUnknown))
        io.err << "hourbook-cli: Hourbook is not running\n";
    else
        io.err << "hourbook-cli: " << reply.errorMessage().toStdString() << "\n";
    return kExitNoAnswer;
}

// The running program's topic is the path of the database it was started
// with, which no method tells. The database the program last opened is that
// one unless it opened another since: named when the program accepts it.
std::string ServedTopicNote(QDBusConnection& bus, const std::string& refused)
{
    const std::string lastOpened = ExchangeTopic(ReadDatabaseFileSetting());
    // When the last-opened database is the refused topic itself, asking with it again would be
    // refused too.
    if (lastOpened != refused) {
        const QDBusMessage accepted = Call(bus, "Connect", {QString::fromStdString(lastOpened)});
        if (IsAnswer(accepted) && accepted.arguments().front().toBool())
            return " (it serves \"" + lastOpened + "\")";
    }
    return " (its topic is the path of the database it was started with)";
}

// Connects with the topic, then requests the project's hours, so that a topic
// the program does not serve is told apart from a project it does not have.
int Converse(QDBusConnection& bus, const std::string& topic, const std::string& project, CliIo& io)
{
    const QString topicText = QString::fromStdString(topic);
    const QDBusMessage connected = Call(bus, "Connect", {topicText});
    if (!IsAnswer(connected))
        return ReportNoAnswer(connected, io);
    if (!connected.arguments().front().toBool()) {
        io.err << "hourbook-cli: the running Hourbook does not serve the topic \"" << topic << "\""
               << ServedTopicNote(bus, topic) << "\n";
        return kExitNoAnswer;
    }
    const QDBusMessage reply =
        Call(bus, "Request", {topicText, QString::fromStdString(project), QString::fromLatin1(kExchangeTextFormat)});
    // The not-processed error is checked before IsAnswer, which would otherwise pass it to
    // ReportNoAnswer and show the bus's message instead of naming the missing project.
    if (reply.errorName() == QLatin1String(kExchangeNotProcessed)) {
        io.err << "hourbook-cli: no project \"" << project << "\" under the topic \"" << topic << "\"\n";
        return kExitNoAnswer;
    }
    if (!IsAnswer(reply))
        return ReportNoAnswer(reply, io);
    io.out << reply.arguments().front().toString().toStdString() << "\n";
    io.out.flush();
    return io.out ? kExitOk : kExitUnreadable;
}

// The conversation over a connection of our own, closed again while the
// application object still exists, so that nothing of the bus outlives it.
int ConverseOnOwnConnection(const std::string& topic, const std::string& project, CliIo& io)
{
    const QString connectionName = QStringLiteral("hourbook-cli-query");
    int exitCode = kExitNoAnswer;
    {
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName);
        if (bus.isConnected())
            exitCode = Converse(bus, topic, project, io);
        else
            io.err << "hourbook-cli: the session bus cannot be reached\n";
    }
    // By this point the block has dropped this function's connection object, so only the named
    // connection is left to close.
    QDBusConnection::disconnectFromBus(connectionName);
    return exitCode;
}

} // namespace

int RunQueryCommand(Args args, CliIo& io)
{
    const std::optional<QueryArgs> query = ParseQueryArgs(args, io.err);
    if (!query)
        return kExitBadArguments;
    const std::string topic = query->topic ? *query->topic : ExchangeTopic(ReadDatabaseFileSetting());
    // Held to the end of this function, so the connection closes while the application object
    // still exists.
    const std::unique_ptr<QCoreApplication> application = EnsureBusApplication();
    return ConverseOnOwnConnection(topic, query->project, io);
}

} // namespace hb::cli
