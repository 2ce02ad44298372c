#include "DataExchangeService.h"

#include <QDBusConnectionInterface>
#include <QDBusReply>

namespace hb {

DataExchangeService::DataExchangeService(std::string topic, DatabaseSource database, QObject* parent)
    : QObject(parent)
    , m_topic(std::move(topic))
    , m_database(std::move(database))
    , m_bus(QDBusConnection(QString()))
{
}

DataExchangeService::~DataExchangeService() { Stop(); }

bool DataExchangeService::Start(MessageSink& messages, QDBusConnection bus)
{
    if (m_started)
        return true;
    QDBusConnectionInterface* busInterface = bus.isConnected() ? bus.interface() : nullptr;
    if (!busInterface || !bus.registerObject(kExchangeObjectPath, this,
                                                     QDBusConnection::ExportAllSlots | QDBusConnection::ExportAdaptors)) {
        messages.ShowMessage({"DMLERR_SYS_ERROR", "System Error", MessageButtons::Ok, MessageIcon::None});
        return false;
    }
    // Owning the name or waiting in its queue both count as started.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply = busInterface->registerService(
        kExchangeBusName, QDBusConnectionInterface::QueueService, QDBusConnectionInterface::AllowReplacement);
    if (!reply.isValid() || reply.value() == QDBusConnectionInterface::ServiceNotRegistered) {
        bus.unregisterObject(kExchangeObjectPath);
        messages.ShowMessage({"DMLERR_SYS_ERROR", "System Error", MessageButtons::Ok, MessageIcon::None});
        return false;
    }
    m_bus = bus;
    m_started = true;
    return true;
}

void DataExchangeService::Stop()
{
    if (!m_started)
        return;
    m_started = false;
    if (QDBusConnectionInterface* busInterface = m_bus.interface())
        busInterface->unregisterService(kExchangeBusName);
    m_bus.unregisterObject(kExchangeObjectPath);
}

bool DataExchangeService::Connect(const QString& topic)
{
    return Answer(ExchangeTransaction::Connect, topic, QString(), QString()).accepted;
}

QString DataExchangeService::Request(const QString& topic, const QString& item, const QString& format)
{
    const ExchangeAnswer answer = Answer(ExchangeTransaction::Request, topic, item, format);
    if (!answer.accepted) {
        if (calledFromDBus())
            sendErrorReply(kExchangeNotProcessed, QStringLiteral("The request was not processed."));
        return {};
    }
    return QString::fromStdString(answer.text);
}

bool DataExchangeService::AdviseStart(const QString& topic, const QString& item, const QString& format)
{
    return Answer(ExchangeTransaction::AdviseStart, topic, item, format).accepted;
}

ExchangeAnswer DataExchangeService::Answer(ExchangeTransaction transaction, const QString& topic, const QString& item,
                                           const QString& format)
{
    return AnswerExchange(m_topic, transaction, format.toStdString(), topic.toStdString(), item.toStdString(),
                          m_database ? m_database() : nullptr);
}

} // namespace hb
