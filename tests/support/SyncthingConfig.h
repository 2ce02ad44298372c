#pragma once
// The configuration file of one Syncthing instance in a test: reachable on
// 127.0.0.1 only, at the ports it is given; no global or local discovery, no
// relays, no NAT traversal, no usage or crash reports, no upgrades; one
// folder, shared with one other device, which it dials at a fixed address or
// waits for.

#include <QByteArray>
#include <QString>

namespace hb::test {

struct SyncthingConfig {
    QString deviceId;
    QString name;
    quint16 guiPort = 0;    // the GUI and REST API
    quint16 listenPort = 0; // the sync protocol
    QString apiKey;
    QString peerId;
    QString peerName;
    // Where the peer listens on 127.0.0.1; 0: never dial it, only accept it.
    quint16 peerListenPort = 0;
    QString folderId;
    QString folderPath;
};

// The text of config.xml. Syncthing gives a folder written in this file no
// defaults of its own (no conflict copies, for one), so every setting of the
// folder that matters is written out.
QByteArray SyncthingConfigXml(const SyncthingConfig& config);

} // namespace hb::test
