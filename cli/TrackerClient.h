#pragma once
// The running window's tracker interface, reached over a session bus
// connection of the console program's own.

#include "core/TrackerStatus.h"

#include <QDBusConnection>
#include <QObject>
#include <QVariantList>

#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>

namespace hb::cli {

// How a call to the window went.
enum class TrackerReach {
    Answered,   // the window answered
    NotRunning, // no window offers the tracker on this bus (or no bus)
    Refused,    // the window refused the command; the message says why
    NoAnswer,   // the window owns the name but did not answer in time
    NotSaved,   // the window made the change but could not save it
};

struct TrackerReply {
    TrackerReach reach = TrackerReach::NotRunning;
    std::string message; // the window's refusal, or what went wrong
};

// The connection that owns the window's bus name.
struct BusNameOwner {
    std::string connection;       // its unique name on the bus
    std::optional<pid_t> process; // its process, when the bus tells it
};

class TrackerClient : public QObject {
    Q_OBJECT
public:
    TrackerClient();
    ~TrackerClient() override;

    // Who owns the window's bus name now; nothing when no one does (or the
    // bus cannot be reached). From then on Status and Call go to that
    // connection alone: should the name change hands meanwhile, the new
    // owner gets nothing meant for the one that was asked about.
    std::optional<BusNameOwner> PinNameOwner();

    // The window's status; reach says whether there was one.
    TrackerReply Status(TrackerStatus& status);
    // The window's status when it answers and runs on the database at path.
    std::optional<TrackerStatus> StatusOf(const std::string& path);
    // Calls a command method (Select, PunchIn, PunchOut) with its arguments.
    TrackerReply Call(const char* method, const QVariantList& arguments);

    // Calls onChanged with each Changed status, and onRunning with whether a
    // window offers the tracker whenever that changes; the bus going away
    // is a window gone. False when the bus cannot be reached.
    bool Follow(std::function<void(const TrackerStatus&)> onChanged, std::function<void(bool)> onRunning);

    // Whether the connection to the session bus still stands.
    bool Connected() const { return m_bus.isConnected(); }

private slots:
    void OnChanged(const QVariantMap& status);
    void OnDisconnected();

private:
    QDBusConnection m_bus;
    QString m_destination; // the bus name, or the connection pinned as its owner
    std::function<void(const TrackerStatus&)> m_onChanged;
    std::function<void(bool)> m_onRunning;
};

// Whether a and b name the same database file (the same path when either
// does not exist).
bool SameDatabase(const std::string& a, const std::string& b);

} // namespace hb::cli
