#include "DataExchangeService.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace hb {
namespace {

// The bus itself, whose service and interface have one name.
const QString kBusDaemon = QStringLiteral("org.freedesktop.DBus");
const QString kBusDaemonPath = QStringLiteral("/org/freedesktop/DBus");
// RequestName's flags: none. Without ALLOW_REPLACEMENT no other program can
// take the name from the window (one that asks to replace it only joins the
// queue behind it); without DO_NOT_QUEUE a second copy waits in the queue.
constexpr uint kNoNameFlags = 0;
// The answer that means the name went to another.
constexpr uint kNameExists = 3;

void ShowSystemError(MessageSink& messages)
{
    messages.ShowMessage({"DMLERR_SYS_ERROR", "System Error", MessageButtons::Ok, MessageIcon::None});
}

} // namespace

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
    if (!bus.isConnected() || !bus.registerObject(kExchangeObjectPath, this, QDBusConnection::ExportAllSlots |
                                                                                QDBusConnection::ExportAdaptors)) {
        ShowSystemError(messages);
        return false;
    }
    m_bus = bus;
    m_started = true;
    RequestName(messages);
    return true;
}

void DataExchangeService::RequestName(MessageSink& messages)
{
    QDBusMessage request =
        QDBusMessage::createMethodCall(kBusDaemon, kBusDaemonPath, kBusDaemon, QStringLiteral("RequestName"));
    request << QString::fromLatin1(kExchangeBusName) << kNoNameFlags;
    m_nameRequest = new QDBusPendingCallWatcher(m_bus.asyncCall(request), this);
    connect(m_nameRequest, &QDBusPendingCallWatcher::finished, this, [this, &messages] {
        const QDBusPendingReply<uint> reply = *m_nameRequest;
        m_nameRequest->deleteLater();
        m_nameRequest = nullptr;
        // Owning the name or waiting in its queue both count as started.
        if (reply.isError() || reply.value() == kNameExists)
            Withdraw(messages);
    });
}

void DataExchangeService::Withdraw(MessageSink& messages)
{
    m_started = false;
    m_bus.unregisterObject(kExchangeObjectPath);
    ShowSystemError(messages);
}

void DataExchangeService::Stop()
{
    if (!m_started)
        return;
    m_started = false;
    // An answer still to come no longer counts.
    delete m_nameRequest;
    m_nameRequest = nullptr;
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
