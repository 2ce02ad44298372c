#pragma once
// The REST API of one Syncthing instance on 127.0.0.1, called with its API
// key; each call blocks until the answer is in (running an event loop of its
// own meanwhile, so a Qt application object must exist).

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QString>

#include <optional>

namespace hb::test {

class SyncthingRest {
public:
    SyncthingRest(quint16 port, QString apiKey);

    // The JSON object a GET answers, or nothing when the call failed.
    std::optional<QJsonObject> Get(const QString& pathAndQuery);
    // Whether a POST (without a body) was answered with success.
    bool Post(const QString& pathAndQuery);
    // Why the last call failed.
    const QString& Error() const { return m_error; }

private:
    std::optional<QByteArray> Send(const QByteArray& verb, const QString& pathAndQuery);

    QNetworkAccessManager m_network;
    QString m_base;
    QByteArray m_apiKey;
    QString m_error;
};

} // namespace hb::test
