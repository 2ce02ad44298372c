#include "QueryCommand.h"

#include "platform/DataExchangeNames.h"
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>

#include <memory>
#include <optional>
#include <ostream>

namespace hb::cli {
namespace {

struct QueryArgs {
    std::string project;
    std::optional<std::string> topic;
};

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
            if (i + 1 == args.size() || args[i + 1] == kEndOfOptions) {
                err << "hourbook-cli: --topic needs a path\n";
                return std::nullopt;
            }
            topic = args[++i];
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

// The bus client needs an application object; the console program has none.
// Qt's own diagnostics are dropped: standard error carries only the program's
// messages, which scripts read (the bus library's thread can report on its own
// shutdown after an error reply).
std::unique_ptr<QCoreApplication> EnsureApplication()
{
    if (QCoreApplication::instance())
        return nullptr;
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static int argc = 1;
    static char name[] = "hourbook-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QCoreApplication>(argc, argv);
}

// Asks the running program over a connection of our own, closed again while
// the application object still exists, so that nothing of the bus outlives it.
QDBusMessage CallRequest(const std::string& topic, const std::string& project)
{
    const QString connectionName = QStringLiteral("hourbook-cli-query");
    QDBusMessage reply;
    {
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName);
        if (bus.isConnected()) {
            QDBusMessage call = QDBusMessage::createMethodCall(kExchangeBusName, kExchangeObjectPath,
                                                              kExchangeInterface, QStringLiteral("Request"));
            call << QString::fromStdString(topic) << QString::fromStdString(project)
                 << QString::fromLatin1(kExchangeTextFormat);
            reply = bus.call(call);
        } else {
            reply = QDBusMessage::createError(QDBusError::Disconnected,
                                              QStringLiteral("the session bus cannot be reached"));
        }
    }
    QDBusConnection::disconnectFromBus(connectionName);
    return reply;
}

} // namespace

int RunQueryCommand(Args args, CliIo& io)
{
    const std::optional<QueryArgs> query = ParseQueryArgs(args, io.err);
    if (!query)
        return kExitBadArguments;
    const std::string topic = query->topic ? *query->topic : ExchangeTopic(ReadDatabaseFileSetting());

    const std::unique_ptr<QCoreApplication> application = EnsureApplication();
    const QDBusMessage reply = CallRequest(topic, query->project);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1) {
        if (reply.errorName() == QLatin1String(kExchangeNotProcessed))
            io.err << "hourbook-cli: no project \"" << query->project << "\" under the topic \"" << topic << "\"\n";
        else if (reply.errorName() == QDBusError::errorString(QDBusError::ServiceUnknown))
            io.err << "hourbook-cli: Hourbook is not running\n";
        else
            io.err << "hourbook-cli: " << reply.errorMessage().toStdString() << "\n";
        return kExitNoAnswer;
    }
    io.out << reply.arguments().front().toString().toStdString() << "\n";
    io.out.flush();
    return io.out ? kExitOk : kExitUnreadable;
}

} // namespace hb::cli
