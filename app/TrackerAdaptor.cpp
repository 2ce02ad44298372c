#include "TrackerAdaptor.h"

#include "MainWindow.h"
#include "NotSavedMessages.h"
#include "ProjectList.h"

#include "platform/bus/TrackerNames.h"
#include "core/Utf8Text.h"
#include "platform/bus/TrackerStatusMap.h"

#include <QDBusContext>

namespace hb {

TrackerAdaptor::TrackerAdaptor(QObject* parent, CMainWindow& window)
    : QDBusAbstractAdaptor(parent)
    , m_window(window)
{
    m_minute.setInterval(60 * 1000);
    connect(&m_minute, &QTimer::timeout, this, &TrackerAdaptor::MinutePassed);
    connect(&m_window, &CMainWindow::databaseChanged, this, &TrackerAdaptor::AnnounceChange);
    // A window punched in from the start counts its minutes from now on.
    AnnounceChange();
}

void TrackerAdaptor::MinutePassed()
{
    emit Changed(Status());
}

QStringList TrackerAdaptor::Projects()
{
    QStringList names;
    if (const CDatabase* database = m_window.OpenDatabase())
        for (const std::string& name : ProjectListEntries(*database))
            names << QString::fromStdString(ToUtf8Text(name));
    return names;
}

QVariantMap TrackerAdaptor::Status()
{
    return ToStatusMap(ReadTrackerStatus(m_window.OpenDatabase(), m_window.DatabasePath()));
}

void TrackerAdaptor::Select(const QString& project)
{
    Run([name = project.toStdString()](PunchTarget& target) { return TrackerSelect(target, name); });
}

void TrackerAdaptor::PunchIn(const QString& project, const QString& description)
{
    Run([name = project.toStdString(), text = description.toStdString()](PunchTarget& target) {
        return TrackerPunchIn(target, name, text);
    });
}

void TrackerAdaptor::PunchOut(const QString& description)
{
    Run([text = description.toStdString()](PunchTarget& target) { return TrackerPunchOut(target, text); });
}

void TrackerAdaptor::Run(const std::function<TrackerOutcome(PunchTarget&)>& command)
{
    if (m_window.IsBusy()) {
        Refuse(kTrackerBusy, kTrackerBusyText);
        return;
    }
    // The caller waits for the answer: no box may hold it up.
    const TrackerOutcome outcome = m_window.RunOutsideCommand(command, true);
    if (!outcome.Done())
        Refuse(kTrackerRefused, *outcome.refusal);
    else if (outcome.notSaved)
        Refuse(kTrackerNotSaved, NotSavedReply(m_window.NotSavedCause()));
}

void TrackerAdaptor::Refuse(const char* error, const std::string& text)
{
    // The bus sets the call's context on the object that carries the adaptor:
    // the caller gets the error instead of the empty reply.
    auto* context = static_cast<QDBusContext*>(parent()->qt_metacast("QDBusContext"));
    if (context && context->calledFromDBus())
        context->sendErrorReply(QString::fromLatin1(error), QString::fromStdString(ToUtf8Text(text)));
}

void TrackerAdaptor::AnnounceChange()
{
    const QVariantMap status = Status();
    if (status.value(QStringLiteral("punched_in")).toBool())
        m_minute.start();
    else
        m_minute.stop();
    emit Changed(status);
}

} // namespace hb
