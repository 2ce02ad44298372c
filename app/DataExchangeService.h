#pragma once
// The data exchange service on the D-Bus session bus: other programs connect
// with the service's topic and request a project's hours as text. The answers
// come from DataExchangeLogic; this class only carries them. Adaptors made
// its children (the tracker interface) are offered on the same object.

#include "DataExchangeLogic.h"
#include "platform/bus/DataExchangeNames.h"

#include "core/Messages.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>

#include <functional>
#include <string>

class QDBusPendingCallWatcher;

namespace hb {

class DataExchangeService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.hourbook.DataExchange")
    Q_CLASSINFO("D-Bus Introspection",
                "  <interface name=\"org.hourbook.DataExchange\">\n"
                "    <method name=\"Connect\">\n"
                "      <arg name=\"topic\" type=\"s\" direction=\"in\"/>\n"
                "      <arg name=\"accepted\" type=\"b\" direction=\"out\"/>\n"
                "    </method>\n"
                "    <method name=\"Request\">\n"
                "      <arg name=\"topic\" type=\"s\" direction=\"in\"/>\n"
                "      <arg name=\"item\" type=\"s\" direction=\"in\"/>\n"
                "      <arg name=\"format\" type=\"s\" direction=\"in\"/>\n"
                "      <arg name=\"hours\" type=\"s\" direction=\"out\"/>\n"
                "    </method>\n"
                "    <method name=\"AdviseStart\">\n"
                "      <arg name=\"topic\" type=\"s\" direction=\"in\"/>\n"
                "      <arg name=\"item\" type=\"s\" direction=\"in\"/>\n"
                "      <arg name=\"format\" type=\"s\" direction=\"in\"/>\n"
                "      <arg name=\"accepted\" type=\"b\" direction=\"out\"/>\n"
                "    </method>\n"
                "  </interface>\n")

public:
    // The open database at the moment of a call, or null when none is open.
    using DatabaseSource = std::function<CDatabase*()>;

    DataExchangeService(std::string topic, DatabaseSource database, QObject* parent = nullptr);
    ~DataExchangeService() override;

    // Offers the service on the bus. When the bus cannot be reached, shows
    // "DMLERR_SYS_ERROR" / "System Error" and gives false; the program runs
    // without the service. When another running copy owns the bus name, this
    // copy waits in the bus's queue for it and takes it over when that one ends.
    // No other program can take the name from its owner.
    //
    // The bus name is asked for without waiting for the bus's answer, so that
    // start-up goes on to the window's first paint. Should the bus refuse the
    // name, the answer shows the same message through messages (which must
    // outlive the service) and withdraws the service.
    bool Start(MessageSink& messages, QDBusConnection bus = QDBusConnection::sessionBus());
    // Withdraws the service; safe to run more than once.
    void Stop();

    bool IsStarted() const { return m_started; }
    const std::string& Topic() const { return m_topic; }

public slots:
    bool Connect(const QString& topic);
    // A refused request is the error org.hourbook.DataExchange.Error.NotProcessed.
    QString Request(const QString& topic, const QString& item, const QString& format);
    bool AdviseStart(const QString& topic, const QString& item, const QString& format);

private:
    ExchangeAnswer Answer(ExchangeTransaction transaction, const QString& topic, const QString& item,
                          const QString& format);
    void RequestName(MessageSink& messages);
    void Withdraw(MessageSink& messages);

    std::string m_topic;
    DatabaseSource m_database;
    QDBusConnection m_bus;
    bool m_started = false;
    // The name request while its answer is to come.
    QDBusPendingCallWatcher* m_nameRequest = nullptr;
};

} // namespace hb
