/*
 * Serves the tracker bus calls on the main window. Each changing call is wrapped as a command on a
 * PunchTarget and passed to Run, which refuses it while the window is busy and otherwise runs it
 * through RunOutsideCommand. Bus times arrive as 64-bit seconds and are checked against the 32-bit
 * range before any command is built, so an out-of-range time never reaches the window. Refusals
 * and unsaved results become error replies through the QDBusContext of the adaptor's parent. A
 * one-minute timer runs only while the status says punched in, and AnnounceChange decides this
 * again on each database change.
 */
#include "TrackerAdaptor.h"

#include "MainWindow.h"
#include "NotSavedMessages.h"
#include "ProjectList.h"

#include "core/ProjectCommands.h"
#include "core/SessionCommands.h"
#include "platform/bus/TrackerNames.h"
#include "core/Utf8Text.h"
#include "platform/bus/TrackerStatusMap.h"

#include <QDBusContext>

#include <limits>

namespace hb {

TrackerAdaptor::TrackerAdaptor(QObject* parent, CMainWindow& window)
    : QDBusAbstractAdaptor(parent)
    , m_window(window)
{
    // The interval is one minute in milliseconds; only AnnounceChange starts or stops the timer.
    m_minute.setInterval(60 * 1000);
    connect(&m_minute, &QTimer::timeout, this, &TrackerAdaptor::MinutePassed);
    // Each databaseChanged reads the status again, so Changed and the minute timer follow the
    // window without polling.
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
    // With no open database, the reply is an empty list rather than an error.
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

namespace {

// A time from the bus, or nothing when a database file cannot hold it.
std::optional<Timestamp> BusTime(qint64 seconds)
{
    // For example, 2147483648 is one past the 32-bit maximum and is refused, while -2147483648 is
    // accepted.
    if (seconds < std::numeric_limits<std::int32_t>::min() || seconds > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return Timestamp(static_cast<std::int32_t>(seconds));
}

constexpr char kTimeOutOfRangeText[] = "The time is out of the range a database file can hold.";

} // namespace

void TrackerAdaptor::PunchInAt(const QString& project, const QString& description, qint64 at)
{
    const std::optional<Timestamp> time = BusTime(at);
    // Refuse returns void, so this line both sends the error and leaves before any command is
    // built.
    if (!time)
        return Refuse(kTrackerRefused, kTimeOutOfRangeText);
    Run([name = project.toStdString(), text = description.toStdString(), time = *time](PunchTarget& target) {
        return TrackerPunchInAt(target, name, text, time);
    });
}

void TrackerAdaptor::PunchOutAt(const QString& description, qint64 at)
{
    const std::optional<Timestamp> time = BusTime(at);
    if (!time)
        return Refuse(kTrackerRefused, kTimeOutOfRangeText);
    Run([text = description.toStdString(), time = *time](PunchTarget& target) {
        return TrackerPunchOutAt(target, text, time);
    });
}

void TrackerAdaptor::Toggle()
{
    Run([](PunchTarget& target) { return TrackerToggle(target); });
}

void TrackerAdaptor::Cancel()
{
    Run([](PunchTarget& target) { return TrackerCancel(target); });
}

void TrackerAdaptor::AddProject(const QString& name)
{
    Run([text = name.toStdString()](PunchTarget& target) { return TrackerAddProject(target, text); });
}

void TrackerAdaptor::RenameProject(const QString& name, const QString& newName)
{
    Run([text = name.toStdString(), newText = newName.toStdString()](PunchTarget& target) {
        return TrackerRenameProject(target, text, newText);
    });
}

void TrackerAdaptor::DeleteProject(const QString& name)
{
    Run([text = name.toStdString()](PunchTarget& target) { return TrackerDeleteProject(target, text); });
}

void TrackerAdaptor::Purge(qint64 before, const QString& project)
{
    const std::optional<Timestamp> cutoff = BusTime(before);
    if (!cutoff)
        return Refuse(kTrackerRefused, kTimeOutOfRangeText);
    Run([cutoff = *cutoff, name = project.toStdString()](PunchTarget& target) {
        return TrackerPurge(target, cutoff, name);
    });
}

void TrackerAdaptor::AddSession(const QString& project, qint64 timeIn, qint64 timeOut, const QString& description)
{
    const std::optional<Timestamp> in = BusTime(timeIn);
    const std::optional<Timestamp> out = BusTime(timeOut);
    if (!in || !out)
        return Refuse(kTrackerRefused, kTimeOutOfRangeText);
    Run([name = project.toStdString(), in = *in, out = *out, text = description.toStdString()](PunchTarget& target) {
        return TrackerAddSession(target, name, in, out, text);
    });
}

void TrackerAdaptor::EditSession(const QString& project, bool last, qint64 start, const QVariantMap& changes)
{
    const std::optional<Timestamp> startTime = BusTime(start);
    // A key that is present must convert to a time in range; if it does not, its optional stays
    // empty.
    SessionChanges changed;
    const QString in = QStringLiteral("in");
    const QString out = QStringLiteral("out");
    const QString description = QStringLiteral("description");
    if (changes.contains(in))
        changed.timeIn = BusTime(changes.value(in).toLongLong());
    if (changes.contains(out))
        changed.timeOut = BusTime(changes.value(out).toLongLong());
    // For example, changes holding "out" as 5000000000 leave timeOut empty while the key is
    // present, so the whole edit is refused. Without "out", both sides are false and the call goes
    // ahead.
    if (!startTime || changes.contains(in) != changed.timeIn.has_value() ||
        changes.contains(out) != changed.timeOut.has_value())
        return Refuse(kTrackerRefused, kTimeOutOfRangeText);
    if (changes.contains(description))
        changed.description = changes.value(description).toString().toStdString();
    const SessionChoice choice{project.toStdString(), last, *startTime};
    Run([choice, changed](PunchTarget& target) { return TrackerEditSession(target, choice, changed); });
}

void TrackerAdaptor::DeleteSession(const QString& project, bool last, qint64 start)
{
    const std::optional<Timestamp> startTime = BusTime(start);
    if (!startTime)
        return Refuse(kTrackerRefused, kTimeOutOfRangeText);
    const SessionChoice choice{project.toStdString(), last, *startTime};
    Run([choice](PunchTarget& target) { return TrackerDeleteSession(target, choice); });
}

void TrackerAdaptor::Run(const std::function<TrackerOutcome(PunchTarget&)>& command)
{
    // A busy window answers with kTrackerBusy at once, so no command starts inside one that is
    // already running.
    if (m_window.IsBusy()) {
        Refuse(kTrackerBusy, kTrackerBusyText);
        return;
    }
    // The caller waits for the answer: no box may hold it up.
    const TrackerOutcome outcome = m_window.RunOutsideCommand(command, true);
    // A refusal is checked first; only a completed command can be reported as not saved, with the
    // reply text built from the window's NotSavedCause.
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
    // A slot called directly rather than over the bus sends no error, so its refusal goes
    // unreported.
    if (context && context->calledFromDBus())
        context->sendErrorReply(QString::fromLatin1(error), QString::fromStdString(ToUtf8Text(text)));
}

void TrackerAdaptor::AnnounceChange()
{
    const QVariantMap status = Status();
    // The timer runs only while punched_in is true; starting it again on each change makes the
    // next tick count from this change.
    if (status.value(QStringLiteral("punched_in")).toBool())
        m_minute.start();
    else
        m_minute.stop();
    emit Changed(status);
}

} // namespace hb
