#pragma once
// Runs "gdbus call" against the data exchange service as another program
// would (or any other program), while this process's event loop keeps
// serving the bus.

#include "app/DataExchangeService.h"

#include <QEventLoop>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

namespace hb::test {

struct ClientResult {
    int exitCode = -1;
    QString output; // gdbus prints the reply as a tuple, e.g. ('    1.50',)
    QString error;
};

// Starts a program as another process; done is called with its result when
// it has ended.
template <typename Done>
void StartProgram(QProcess& process, const QString& program, const QStringList& arguments, Done done)
{
    QObject::connect(&process, &QProcess::finished, [&process, done](int exitCode, QProcess::ExitStatus) {
        done(ClientResult{exitCode, QString::fromUtf8(process.readAllStandardOutput()).trimmed(),
                          QString::fromUtf8(process.readAllStandardError()).trimmed()});
    });
    QObject::connect(&process, &QProcess::errorOccurred, [done, program](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            done(ClientResult{-1, {}, program + QStringLiteral(" could not be started")});
    });
    process.start(program, arguments);
}

// The arguments of "gdbus call" for a method of an interface on the
// program's object.
inline QStringList GdbusCall(const QString& interface, const QString& method, const QStringList& arguments)
{
    return QStringList{"call", "--session", "--dest", kExchangeBusName, "--object-path", kExchangeObjectPath,
                       "--method", interface + "." + method} +
           arguments;
}

// Starts the client; done is called with its result when it has ended.
template <typename Done>
void StartExchangeClient(QProcess& process, const QString& method, const QStringList& arguments, Done done)
{
    StartProgram(process, "gdbus", GdbusCall(kExchangeInterface, method, arguments), done);
}

// Runs a program (in the test's environment, or the one given) and the event
// loop until the program has ended.
inline ClientResult RunProgram(const QString& program, const QStringList& arguments,
                               const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    QEventLoop loop;
    ClientResult result;
    StartProgram(process, program, arguments, [&](const ClientResult& r) {
        result = r;
        loop.quit();
    });
    loop.exec();
    return result;
}

// Calls one method and runs the event loop until the client has ended.
inline ClientResult CallExchange(const QString& method, const QStringList& arguments)
{
    return RunProgram("gdbus", GdbusCall(kExchangeInterface, method, arguments));
}

} // namespace hb::test
