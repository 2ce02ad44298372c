/*
 * Talks to the window's tracker over a session-bus connection of this client's own, opened in the
 * constructor and closed in the destructor. Status and Call send blocking method calls to
 * m_destination. That is the well-known bus name until PinNameOwner replaces it with the current
 * owner's unique connection name. ReplyOf sorts every reply into a TrackerReach. Follow stores two
 * callbacks and subscribes to the window's Changed signal, the bus library's Disconnected signal
 * and owner changes of the name, which reach the callbacks through the slots. SameDatabase
 * compares two paths by the file they name.
 */
#include "TrackerClient.h"

#include "platform/bus/DataExchangeNames.h"
#include "platform/bus/TrackerNames.h"
#include "platform/bus/TrackerStatusMap.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusServiceWatcher>

#include <filesystem>

namespace hb::cli {
namespace {

// A named connection, so the destructor can disconnect exactly this one by the same name.
const QString kConnectionName = QStringLiteral("hourbook-cli-tracker");
// A window that does not answer within this many milliseconds is taken as
// hanging.
constexpr int kCallTimeoutMs = 5000;

// Error names the window sends map to Refused (a busy window counts as a refusal) or NotSaved, and
// the library's no-reply and timeout names map to NoAnswer. Any other error, for example a name
// that has no owner, counts as NotRunning.
TrackerReply ReplyOf(const QDBusMessage& reply)
{
    if (reply.type() == QDBusMessage::ReplyMessage)
        return {TrackerReach::Answered, {}};
    const QString error = reply.errorName();
    if (error == QLatin1String(kTrackerRefused) || error == QLatin1String(kTrackerBusy))
        return {TrackerReach::Refused, reply.errorMessage().toStdString()};
    if (error == QLatin1String(kTrackerNotSaved))
        return {TrackerReach::NotSaved, reply.errorMessage().toStdString()};
    // errorString gives the D-Bus error name of each type, so a missing reply and a timeout are
    // matched by name like the window's own errors.
    if (error == QDBusError::errorString(QDBusError::NoReply) || error == QDBusError::errorString(QDBusError::Timeout))
        return {TrackerReach::NoAnswer, reply.errorMessage().toStdString()};
    return {TrackerReach::NotRunning, reply.errorMessage().toStdString()};
}

} // namespace

TrackerClient::TrackerClient()
    : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, kConnectionName))
    , m_destination(QString::fromLatin1(kExchangeBusName))
{
}

TrackerClient::~TrackerClient()
{
    // Closed while the application object still exists, so that nothing of
    // the bus outlives it.
    m_bus = QDBusConnection(QString());
    QDBusConnection::disconnectFromBus(kConnectionName);
}

std::optional<BusNameOwner> TrackerClient::PinNameOwner()
{
    // interface() is asked of a connected bus only; otherwise there is no daemon to query.
    QDBusConnectionInterface* daemon = m_bus.isConnected() ? m_bus.interface() : nullptr;
    if (!daemon)
        return std::nullopt;
    const QDBusReply<QString> owner = daemon->serviceOwner(QString::fromLatin1(kExchangeBusName));
    if (!owner.isValid())
        return std::nullopt;
    // From here on Status and Call address the unique name (such as ":1.42"), not the well-known
    // one.
    m_destination = owner.value();
    BusNameOwner pinned{m_destination.toStdString(), std::nullopt};
    // The process id is optional: if servicePid fails, the owner is still pinned, with process
    // left empty.
    const QDBusReply<uint> process = daemon->servicePid(m_destination);
    if (process.isValid())
        pinned.process = static_cast<pid_t>(process.value());
    return pinned;
}

TrackerReply TrackerClient::Status(TrackerStatus& status)
{
    if (!m_bus.isConnected())
        return {TrackerReach::NotRunning, "the session bus cannot be reached"};
    const QDBusMessage call =
        QDBusMessage::createMethodCall(m_destination, kExchangeObjectPath, kTrackerInterface, QStringLiteral("Status"));
    // Blocks for at most kCallTimeoutMs; a hanging window then gives an error that ReplyOf sorts
    // as NoAnswer.
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, kCallTimeoutMs);
    TrackerReply outcome = ReplyOf(reply);
    if (outcome.reach == TrackerReach::Answered) {
        // An answer must carry exactly one argument, the status map; any other shape is reported
        // as NotRunning and status is left untouched.
        if (reply.arguments().size() != 1)
            return {TrackerReach::NotRunning, "the window's status has an unknown form"};
        status = FromStatusMap(qdbus_cast<QVariantMap>(reply.arguments().front()));
    }
    return outcome;
}

std::optional<TrackerStatus> TrackerClient::StatusOf(const std::string& path)
{
    TrackerStatus status;
    // A status counts only when the window runs on the same file as path. A window on another
    // database gives nothing, and ReadCliStatus then reads the file.
    if (Status(status).reach == TrackerReach::Answered && SameDatabase(status.database, path))
        return status;
    return std::nullopt;
}

TrackerReply TrackerClient::Call(const char* method, const QVariantList& arguments)
{
    if (!m_bus.isConnected())
        return {TrackerReach::NotRunning, "the session bus cannot be reached"};
    QDBusMessage call = QDBusMessage::createMethodCall(m_destination, kExchangeObjectPath, kTrackerInterface,
                                                       QString::fromLatin1(method));
    call.setArguments(arguments);
    return ReplyOf(m_bus.call(call, QDBus::Block, kCallTimeoutMs));
}

bool TrackerClient::Follow(std::function<void(const TrackerStatus&)> onChanged, std::function<void(bool)> onRunning)
{
    if (!m_bus.isConnected())
        return false;
    // The callbacks are stored before any signal is connected, so every delivered signal finds
    // them set.
    m_onChanged = std::move(onChanged);
    m_onRunning = std::move(onRunning);
    // Subscribes by the well-known name kExchangeBusName, not by m_destination.
    m_bus.connect(kExchangeBusName, kExchangeObjectPath, kTrackerInterface, QStringLiteral("Changed"), this,
                  SLOT(OnChanged(QVariantMap)));
    // The bus library's own signal when the connection ends (the bus
    // daemon went): no window can be reached after it.
    m_bus.connect(QString(), QStringLiteral("/org/freedesktop/DBus/Local"), QStringLiteral("org.freedesktop.DBus.Local"),
                  QStringLiteral("Disconnected"), this, SLOT(OnDisconnected()));
    // The watcher is a child of this client and is destroyed with it. An empty new owner means the
    // name was released, so onRunning gets false; any other owner gives true.
    auto* watcher = new QDBusServiceWatcher(kExchangeBusName, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) { m_onRunning(!newOwner.isEmpty()); });
    return true;
}

void TrackerClient::OnDisconnected()
{
    // Checked because calling an empty std::function throws.
    if (m_onRunning)
        m_onRunning(false);
}

void TrackerClient::OnChanged(const QVariantMap& status)
{
    if (m_onChanged)
        m_onChanged(FromStatusMap(status));
}

bool SameDatabase(const std::string& a, const std::string& b)
{
    std::error_code error;
    // equivalent reports an error when either path cannot be inspected, for example when it does
    // not exist. The plain strings then decide, so "a.hbk" and "./a.hbk" differ.
    const bool same = std::filesystem::equivalent(a, b, error);
    return error ? a == b : same;
}

} // namespace hb::cli
