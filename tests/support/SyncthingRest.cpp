/*
 * Wraps one daemon's REST API in blocking calls. Get and Post both go through Send, which builds
 * the request with the API key and sends it. Unless the reply has already finished, Send runs a
 * local event loop until it does. A failed call leaves its reason in m_error, which stays there
 * until the next failure overwrites it. Get also fails when the body is not a JSON object.
 */
#include "SyncthingRest.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

namespace hb::test {
namespace {

// A scan answers when it is over; Syncthing takes longer than this only when
// something is wrong.
constexpr int kRequestMs = 30000;

} // namespace

SyncthingRest::SyncthingRest(quint16 port, QString apiKey)
    : m_base(QStringLiteral("http://127.0.0.1:%1").arg(port))
    , m_apiKey(apiKey.toUtf8())
{
    // The daemon is on this machine, whatever proxy the environment names.
    m_network.setProxy(QNetworkProxy::NoProxy);
}

std::optional<QJsonObject> SyncthingRest::Get(const QString& pathAndQuery)
{
    const std::optional<QByteArray> body = Send("GET", pathAndQuery);
    if (!body)
        return std::nullopt;
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(*body, &parse);
    if (!document.isObject()) {
        m_error = "GET " + pathAndQuery + ": not a JSON object: " + parse.errorString();
        return std::nullopt;
    }
    return document.object();
}

bool SyncthingRest::Post(const QString& pathAndQuery) { return Send("POST", pathAndQuery).has_value(); }

std::optional<QByteArray> SyncthingRest::Send(const QByteArray& verb, const QString& pathAndQuery)
{
    QNetworkRequest request(QUrl(m_base + pathAndQuery));
    request.setRawHeader("X-API-Key", m_apiKey);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    // Aborts a request that transfers no data for 30 seconds, so the local event loop always ends.
    request.setTransferTimeout(kRequestMs);
    // The unique_ptr deletes the reply when Send returns.
    const std::unique_ptr<QNetworkReply> reply(m_network.sendCustomRequest(request, verb));
    if (!reply->isFinished()) {
        QEventLoop loop;
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // The body is read before the error check so that Syncthing's own error text joins the
    // message.
    const QByteArray body = reply->readAll();
    if (reply->error() != QNetworkReply::NoError) {
        m_error = QString::fromLatin1(verb) + " " + pathAndQuery + ": " + reply->errorString() + " " +
                  QString::fromUtf8(body).trimmed();
        return std::nullopt;
    }
    return body;
}

} // namespace hb::test
