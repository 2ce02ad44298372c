#pragma once
// The tracker interface org.hourbook.Tracker on the data exchange service's
// object: the window's projects and status, selecting and punching by a
// project's name, corrections of the log and the keeping of its projects. Each method runs the window's own commands through
// TrackerCommands; a refusal is a bus error with the program's message, and
// so is a command made but not saved (the window keeps it and saves later).
// Changed carries the status after every change of the window's database and
// once a minute while punched in. Names go out as UTF-8 text (a name stored
// in a file's 8-bit characters as the window shows it), and a name given
// back in that form finds its project.

#include "core/TrackerCommands.h"

#include <QDBusAbstractAdaptor>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

#include <functional>

namespace hb {

class CMainWindow;

class TrackerAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.hourbook.Tracker")
    Q_CLASSINFO("D-Bus Introspection",
                "  <interface name=\"org.hourbook.Tracker\">\n"
                "    <method name=\"Projects\">\n"
                "      <arg name=\"names\" type=\"as\" direction=\"out\"/>\n"
                "    </method>\n"
                "    <method name=\"Status\">\n"
                "      <arg name=\"status\" type=\"a{sv}\" direction=\"out\"/>\n"
                "      <annotation name=\"org.qtproject.QtDBus.QtTypeName.Out0\" value=\"QVariantMap\"/>\n"
                "    </method>\n"
                "    <method name=\"Select\">\n"
                "      <arg name=\"project\" type=\"s\" direction=\"in\"/>\n"
                "    </method>\n"
                "    <method name=\"PunchIn\">\n"
                "      <arg name=\"project\" type=\"s\" direction=\"in\"/>\n"
                "      <arg name=\"description\" type=\"s\" direction=\"in\"/>\n"
                "    </method>\n"
                "    <method name=\"PunchOut\">\n"
                "      <arg name=\"description\" type=\"s\" direction=\"in\"/>\n"
                "    </method>\n"
                "    <method name=\"PunchInAt\">\n"
                "      <arg name=\"project\" type=\"s\" direction=\"in\"/>\n"
                "      <arg name=\"description\" type=\"s\" direction=\"in\"/>\n"
                "      <arg name=\"at\" type=\"x\" direction=\"in\"/>\n"
                "    </method>\n"
                "    <method name=\"PunchOutAt\">\n"
                "      <arg name=\"description\" type=\"s\" direction=\"in\"/>\n"
                "      <arg name=\"at\" type=\"x\" direction=\"in\"/>\n"
                "    </method>\n"
                "    <method name=\"Toggle\"/>\n"
                "    <method name=\"Cancel\"/>\n"
                "    <method name=\"AddProject\">\n"
                "      <arg name=\"name\" type=\"s\" direction=\"in\"/>\n"
                "    </method>\n"
                "    <method name=\"RenameProject\">\n"
                "      <arg name=\"name\" type=\"s\" direction=\"in\"/>\n"
                "      <arg name=\"new_name\" type=\"s\" direction=\"in\"/>\n"
                "    </method>\n"
                "    <method name=\"DeleteProject\">\n"
                "      <arg name=\"name\" type=\"s\" direction=\"in\"/>\n"
                "    </method>\n"
                "    <method name=\"Purge\">\n"
                "      <arg name=\"before\" type=\"x\" direction=\"in\"/>\n"
                "      <arg name=\"project\" type=\"s\" direction=\"in\"/>\n"
                "    </method>\n"
                "    <method name=\"AddSession\">\n"
                "      <arg name=\"project\" type=\"s\" direction=\"in\"/>\n"
                "      <arg name=\"time_in\" type=\"x\" direction=\"in\"/>\n"
                "      <arg name=\"time_out\" type=\"x\" direction=\"in\"/>\n"
                "      <arg name=\"description\" type=\"s\" direction=\"in\"/>\n"
                "    </method>\n"
                "    <method name=\"EditSession\">\n"
                "      <arg name=\"project\" type=\"s\" direction=\"in\"/>\n"
                "      <arg name=\"last\" type=\"b\" direction=\"in\"/>\n"
                "      <arg name=\"start\" type=\"x\" direction=\"in\"/>\n"
                "      <arg name=\"changes\" type=\"a{sv}\" direction=\"in\"/>\n"
                "      <annotation name=\"org.qtproject.QtDBus.QtTypeName.In3\" value=\"QVariantMap\"/>\n"
                "    </method>\n"
                "    <method name=\"DeleteSession\">\n"
                "      <arg name=\"project\" type=\"s\" direction=\"in\"/>\n"
                "      <arg name=\"last\" type=\"b\" direction=\"in\"/>\n"
                "      <arg name=\"start\" type=\"x\" direction=\"in\"/>\n"
                "    </method>\n"
                "    <signal name=\"Changed\">\n"
                "      <arg name=\"status\" type=\"a{sv}\"/>\n"
                "      <annotation name=\"org.qtproject.QtDBus.QtTypeName.Out0\" value=\"QVariantMap\"/>\n"
                "    </signal>\n"
                "  </interface>\n")

public:
    // parent is the object registered on the bus (with its adaptors exported).
    TrackerAdaptor(QObject* parent, CMainWindow& window);

    // The minute while punched in has passed: Changed goes out again.
    void MinutePassed();

public slots:
    // The names as the window's list shows them: empty names left out,
    // sorted without regard to case.
    QStringList Projects();
    QVariantMap Status();
    void Select(const QString& project);
    void PunchIn(const QString& project, const QString& description);
    void PunchOut(const QString& description);
    // Corrections and the keeping of projects, with times as seconds since
    // 1970 (UTC); EditSession's changes hold "in", "out" (x) and
    // "description" (s), each when it changes.
    void PunchInAt(const QString& project, const QString& description, qint64 at);
    void PunchOutAt(const QString& description, qint64 at);
    void Toggle();
    void Cancel();
    void AddProject(const QString& name);
    void RenameProject(const QString& name, const QString& newName);
    void DeleteProject(const QString& name);
    void Purge(qint64 before, const QString& project);
    void AddSession(const QString& project, qint64 timeIn, qint64 timeOut, const QString& description);
    void EditSession(const QString& project, bool last, qint64 start, const QVariantMap& changes);
    void DeleteSession(const QString& project, bool last, qint64 start);

signals:
    void Changed(const QVariantMap& status);

private:
    // Runs one command unless the window is busy; a refusal goes back to the
    // caller as a bus error.
    void Run(const std::function<TrackerOutcome(PunchTarget&)>& command);
    void Refuse(const char* error, const std::string& text);
    void AnnounceChange();

    CMainWindow& m_window;
    QTimer m_minute;
};

} // namespace hb
