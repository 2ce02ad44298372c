#include "SyncthingConfig.h"

namespace hb::test {

QByteArray SyncthingConfigXml(const SyncthingConfig& config)
{
    const auto x = [](const QString& text) { return text.toHtmlEscaped(); };
    // With discovery off, a "dynamic" address is never dialled.
    const QString peerAddress = config.peerListenPort
                                    ? QStringLiteral("tcp://127.0.0.1:%1").arg(config.peerListenPort)
                                    : QStringLiteral("dynamic");
    // The folder is watched (with a short delay) and rescanned now and
    // then; tests also ask for scans through the REST API. The placeholders
    // are filled in one pass, so no value is read as a placeholder.
    const QString text =
        QStringLiteral(R"(<configuration version="36">
    <folder id="%1" label="%1" path="%2" type="sendreceive" rescanIntervalS="60"
            fsWatcherEnabled="true" fsWatcherDelayS="1" ignorePerms="false" autoNormalize="true">
        <filesystemType>basic</filesystemType>
        <device id="%3"></device>
        <device id="%4"></device>
        <minDiskFree unit="%">1</minDiskFree>
        <maxConflicts>10</maxConflicts>
        <markerName>.stfolder</markerName>
    </folder>
    <device id="%3" name="%5" compression="metadata">
        <address>dynamic</address>
    </device>
    <device id="%4" name="%6" compression="metadata">
        <address>%7</address>
    </device>
    <gui enabled="true" tls="false">
        <address>127.0.0.1:%8</address>
        <apikey>%9</apikey>
    </gui>
    <options>
        <listenAddress>tcp://127.0.0.1:%10</listenAddress>
        <globalAnnounceEnabled>false</globalAnnounceEnabled>
        <localAnnounceEnabled>false</localAnnounceEnabled>
        <relaysEnabled>false</relaysEnabled>
        <natEnabled>false</natEnabled>
        <urAccepted>-1</urAccepted>
        <autoUpgradeIntervalH>0</autoUpgradeIntervalH>
        <crashReportingEnabled>false</crashReportingEnabled>
        <startBrowser>false</startBrowser>
        <reconnectionIntervalS>5</reconnectionIntervalS>
    </options>
</configuration>
)")
            .arg(x(config.folderId), x(config.folderPath), x(config.deviceId), x(config.peerId), x(config.name),
                 x(config.peerName), peerAddress, QString::number(config.guiPort),
                 x(config.apiKey), QString::number(config.listenPort));
    return text.toUtf8();
}

} // namespace hb::test
