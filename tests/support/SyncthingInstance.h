#pragma once
// One Syncthing daemon of a test: its own home folder (keys, configuration,
// index database and log), its own ports on 127.0.0.1 and API key. The test
// starts it; it is stopped when the object goes, also when the test failed.
//
//     SyncthingInstance laptop(program, "laptop", home, environment, guiPort, listenPort);
//     laptop.Generate();            // keys, and with them the device id
//     laptop.WriteConfig(config);   // SyncthingConfigXml
//     laptop.Start();               // waits until the REST API answers
//     laptop.Rest().Post("/rest/db/scan?folder=ID");

#include "SyncthingConfig.h"
#include "SyncthingRest.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <filesystem>

namespace hb::test {

class SyncthingInstance {
public:
    SyncthingInstance(QString program, QString name, std::filesystem::path home, QProcessEnvironment environment,
                      quint16 guiPort, quint16 listenPort);
    ~SyncthingInstance();
    SyncthingInstance(const SyncthingInstance&) = delete;
    SyncthingInstance& operator=(const SyncthingInstance&) = delete;

    // Makes the keys in the home folder and reads the device id they give.
    bool Generate();
    // Replaces the configuration that Generate wrote.
    bool WriteConfig(const SyncthingConfig& config) const;
    // Starts the daemon and waits until its REST API answers.
    bool Start();
    // Asks the daemon to shut down and waits until it has; ends it when it
    // does not. Nothing when it is not running.
    void Stop();
    // Whether the daemon is still running.
    bool Running();

    const QString& Name() const { return m_name; }
    const QString& DeviceId() const { return m_deviceId; }
    // The first group of the device id, which Syncthing puts in the names
    // of its conflict copies.
    QString ShortId() const { return m_deviceId.left(7); }
    const QString& ApiKey() const { return m_apiKey; }
    quint16 GuiPort() const { return m_guiPort; }
    quint16 ListenPort() const { return m_listenPort; }
    SyncthingRest& Rest() { return m_rest; }
    // The last lines of the daemon's log, for a failure message.
    QString LogTail() const;

private:
    QString HomeArgument() const;

    QString m_program;
    QString m_name;
    std::filesystem::path m_home;
    QProcessEnvironment m_environment;
    quint16 m_guiPort;
    quint16 m_listenPort;
    QString m_apiKey;
    QString m_deviceId;
    SyncthingRest m_rest;
    QProcess m_daemon;
};

} // namespace hb::test
