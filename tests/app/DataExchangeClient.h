#pragma once
// Runs "gdbus call" against the data exchange service as another program
// would, while this process's event loop keeps serving the bus.

#include "app/DataExchangeService.h"

#include <QEventLoop>
#include <QProcess>
#include <QStringList>

namespace hb::test {

struct ClientResult {
    int exitCode = -1;
    QString output; // gdbus prints the reply as a tuple, e.g. ('    1.50',)
    QString error;
};

// Starts the client; done is called with its result when it has ended.
template <typename Done>
void StartExchangeClient(QProcess& process, const QString& method, const QStringList& arguments, Done done)
{
    QObject::connect(&process, &QProcess::finished, [&process, done](int exitCode, QProcess::ExitStatus) {
        done(ClientResult{exitCode, QString::fromUtf8(process.readAllStandardOutput()).trimmed(),
                          QString::fromUtf8(process.readAllStandardError()).trimmed()});
    });
    QObject::connect(&process, &QProcess::errorOccurred, [done](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            done(ClientResult{-1, {}, QStringLiteral("gdbus could not be started")});
    });
    process.start("gdbus", QStringList{"call", "--session", "--dest", kExchangeBusName, "--object-path",
                                       kExchangeObjectPath, "--method", QString(kExchangeInterface) + "." + method} +
                               arguments);
}

// Calls one method and runs the event loop until the client has ended.
inline ClientResult CallExchange(const QString& method, const QStringList& arguments)
{
    QProcess process;
    QEventLoop loop;
    ClientResult result;
    StartExchangeClient(process, method, arguments, [&](const ClientResult& r) {
        result = r;
        loop.quit();
    });
    loop.exec();
    return result;
}

} // namespace hb::test
