/*
 * Builds two Syncthing daemons inside one temporary folder and drives them through each daemon's
 * REST client. The constructor takes four free local ports and makes each computer's home, marker
 * folder and daemon, calling Generate on each. It then writes each configuration with the other
 * daemon as peer, and only after that marks the pair configured. Start, Disconnect, Reconnect,
 * WaitForFile and WaitUntilInSync all funnel into WaitUntil, which polls a condition until the
 * deadline and stops at once when a daemon ends. Each condition leaves what it last saw in m_why,
 * so a failed wait can report it next to both logs.
 */
#include "SyncthingPair.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QJsonObject>
#include <QTcpServer>
#include <QThread>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace hb::test {
namespace {

// How long a wait may take: far more than Syncthing needs on a busy machine.
constexpr int kWaitMs = 60000;
// The pause between two looks at a condition.
constexpr unsigned long kPollMs = 200;

constexpr std::array<Computer, 2> kComputers = {Computer::Laptop, Computer::Desktop};

// Only the laptop dials; the desktop accepts. Syncthing dials from its
// listening port, so two daemons that dial each other at the same moment
// (as both do when resumed together) can meet in one TCP connection opened
// from both ends, on which each waits as the TLS client until it times out
// many seconds later.
constexpr Computer kDialler = Computer::Laptop;
constexpr Computer kAcceptor = Computer::Desktop;

// Laptop is slot 0 and Desktop slot 1, both in m_daemons and in the port list the constructor
// hands out.
std::size_t IndexOf(Computer computer) { return computer == Computer::Laptop ? 0 : 1; }
Computer PeerOf(Computer computer) { return computer == Computer::Laptop ? Computer::Desktop : Computer::Laptop; }
QString NameOf(Computer computer) { return computer == Computer::Laptop ? "laptop" : "desktop"; }

// Ports on 127.0.0.1 that nothing listens on now, all different. The
// configurations fix them, so that the laptop knows where the desktop
// listens.
std::vector<quint16> FreeLocalPorts(std::size_t count)
{
    // All servers stay open until the function returns, so each listen on port 0 gets a port that
    // none of the earlier ones holds. They close when the vector goes, which leaves the ports free
    // for Syncthing.
    std::vector<std::unique_ptr<QTcpServer>> servers;
    std::vector<quint16> ports;
    for (std::size_t i = 0; i < count; ++i) {
        servers.push_back(std::make_unique<QTcpServer>());
        servers.back()->listen(QHostAddress::LocalHost, 0);
        ports.push_back(servers.back()->serverPort());
    }
    return ports;
}

std::string FileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

QString Text(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

} // namespace

SyncthingPair::SyncthingPair(const QString& program)
{
    if (!m_root.isValid()) {
        ADD_FAILURE() << "no temporary folder: " << m_root.errorString().toStdString();
        return;
    }
    // Two ports per computer: the laptop (slot 0) gets ports[0] and ports[1], and the desktop
    // (slot 1) gets ports[2] and ports[3].
    const std::vector<quint16> ports = FreeLocalPorts(4);
    for (Computer computer : kComputers) {
        const std::size_t i = IndexOf(computer);
        for (const char* folder : {"config", "data", "state"})
            std::filesystem::create_directories(HomeOf(computer) / folder);
        // The marker tells Syncthing that the folder is there, not a missing
        // disk.
        std::filesystem::create_directories(Folder(computer) / ".stfolder");
        m_daemons[i] = std::make_unique<SyncthingInstance>(program, NameOf(computer), HomeOf(computer) / "syncthing",
                                                           Environment(computer), ports[2 * i], ports[2 * i + 1]);
        // A failed Generate returns with m_configured still false, so Start later answers false at
        // once.
        if (!m_daemons[i]->Generate())
            return;
    }
    // This is a second pass because each configuration needs the peer's device id, which exists
    // only once both daemons have generated.
    for (Computer computer : kComputers) {
        const SyncthingInstance& self = Daemon(computer);
        const SyncthingInstance& peer = Daemon(PeerOf(computer));
        // Only the dialler's configuration gets the peer's listen port; the acceptor gets 0 there.
        // For example, the laptop's configuration holds the desktop's listen port, while the
        // desktop's holds 0 for the laptop.
        const SyncthingConfig config{.deviceId = self.DeviceId(),
                                     .name = self.Name(),
                                     .guiPort = self.GuiPort(),
                                     .listenPort = self.ListenPort(),
                                     .apiKey = self.ApiKey(),
                                     .peerId = peer.DeviceId(),
                                     .peerName = peer.Name(),
                                     .peerListenPort = computer == kDialler ? peer.ListenPort() : quint16(0),
                                     .folderId = m_folderId,
                                     .folderPath = Text(Folder(computer))};
        if (!Daemon(computer).WriteConfig(config))
            return;
    }
    // This is set last, only once every daemon has generated and every configuration has been
    // written.
    m_configured = true;
}

// The daemons stop before the folder that holds their homes goes.
SyncthingPair::~SyncthingPair()
{
    for (std::unique_ptr<SyncthingInstance>& daemon : m_daemons)
        daemon.reset();
}

std::filesystem::path SyncthingPair::HomeOf(Computer computer) const
{
    // Each home is a subfolder of the temporary folder named after the computer, e.g.
    // <root>/laptop. The shared folder is <home>/Sync and the daemon's own home is
    // <home>/syncthing.
    return std::filesystem::path(m_root.path().toStdString()) / NameOf(computer).toStdString();
}

std::filesystem::path SyncthingPair::Folder(Computer computer) const { return HomeOf(computer) / "Sync"; }

QProcessEnvironment SyncthingPair::Environment(Computer computer) const
{
    // Starts from this process's environment, so PATH and the rest pass through; only the four
    // home variables are replaced.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", Text(HomeOf(computer)));
    environment.insert("XDG_CONFIG_HOME", Text(HomeOf(computer) / "config"));
    environment.insert("XDG_DATA_HOME", Text(HomeOf(computer) / "data"));
    environment.insert("XDG_STATE_HOME", Text(HomeOf(computer) / "state"));
    return environment;
}

SyncthingInstance& SyncthingPair::Daemon(Computer computer) { return *m_daemons[IndexOf(computer)]; }

// The other computer's device id, which is the key under which this computer's REST answers list
// its peer.
QString SyncthingPair::PeerId(Computer computer) const { return m_daemons[IndexOf(PeerOf(computer))]->DeviceId(); }

bool SyncthingPair::Start()
{
    if (!m_configured)
        return false;
    // The one that accepts listens before the other dials it.
    for (Computer computer : {kAcceptor, kDialler})
        if (!Daemon(computer).Start())
            return false;
    // Asks both daemons, since each reports its side of the connection on its own.
    return WaitUntil("both daemons connected",
                     [&] { return Connected(Computer::Laptop) && Connected(Computer::Desktop); });
}

bool SyncthingPair::Connected(Computer computer)
{
    // When the daemon does not answer, this look fails and keeps the REST error in m_why.
    const std::optional<QJsonObject> answer = Daemon(computer).Rest().Get("/rest/system/connections");
    if (!answer) {
        m_why = Daemon(computer).Rest().Error();
        return false;
    }
    // A peer missing from the connections map gives an empty object, whose connected field reads
    // as false.
    const QJsonObject peer = (*answer)["connections"].toObject()[PeerId(computer)].toObject();
    m_why = NameOf(computer) + (peer["connected"].toBool() ? " is" : " is not") + " connected";
    return peer["connected"].toBool();
}

bool SyncthingPair::SetPeerPaused(Computer computer, bool paused)
{
    // E.g. pausing on the laptop posts /rest/system/pause?device=<desktop's id>; resuming posts
    // resume instead.
    const QString path = QStringLiteral("/rest/system/%1?device=%2").arg(paused ? "pause" : "resume", PeerId(computer));
    if (Daemon(computer).Rest().Post(path))
        return true;
    ADD_FAILURE() << Daemon(computer).Rest().Error().toStdString();
    return false;
}

bool SyncthingPair::Disconnect()
{
    // Short-circuits: if the laptop's pause fails, the desktop is not paused and no wait happens.
    return SetPeerPaused(Computer::Laptop, true) && SetPeerPaused(Computer::Desktop, true) &&
           WaitUntil("both daemons disconnected",
                     [&] { return !Connected(Computer::Laptop) && !Connected(Computer::Desktop); });
}

bool SyncthingPair::Reconnect()
{
    // The dialler resumed first would be turned away, and dial again only
    // after a pause of many seconds.
    return Scan(Computer::Laptop) && Scan(Computer::Desktop) && SetPeerPaused(kAcceptor, false) &&
           SetPeerPaused(kDialler, false) &&
           WaitUntil("both daemons connected again",
                     [&] { return Connected(Computer::Laptop) && Connected(Computer::Desktop); });
}

bool SyncthingPair::Scan(Computer computer)
{
    if (Daemon(computer).Rest().Post("/rest/db/scan?folder=" + m_folderId))
        return true;
    ADD_FAILURE() << Daemon(computer).Rest().Error().toStdString();
    return false;
}

std::optional<std::string> SyncthingPair::WaitForFile(Computer computer,
                                                     const std::function<bool(const std::string&)>& test)
{
    // Set from inside the condition. If several names pass the test, the last one the iterator
    // yields wins, and it stays empty when the wait fails.
    std::optional<std::string> found;
    WaitUntil("the file in the folder of the " + NameOf(computer).toStdString(), [&] {
        std::error_code failed;
        // A folder that cannot be read counts as holding no match, so the wait goes on.
        for (std::filesystem::directory_iterator it(Folder(computer), failed), end; !failed && it != end;
             it.increment(failed))
            if (test(it->path().filename().string()))
                found = it->path().filename().string();
        // Written even when a file was found, since m_why is only read after a failed wait.
        m_why = "no such file yet";
        return found.has_value();
    });
    return found;
}

bool SyncthingPair::SettledOn(Computer computer)
{
    SyncthingRest& rest = Daemon(computer).Rest();
    if (!rest.Post("/rest/db/scan?folder=" + m_folderId)) {
        m_why = rest.Error();
        return false;
    }
    const std::optional<QJsonObject> status = rest.Get("/rest/db/status?folder=" + m_folderId);
    const std::optional<QJsonObject> completion =
        rest.Get("/rest/db/completion?folder=" + m_folderId + "&device=" + PeerId(computer));
    // If either call failed, Error holds the reason of the later failed call, and this look fails
    // so WaitUntil polls again.
    if (!status || !completion) {
        m_why = rest.Error();
        return false;
    }
    // E.g. "laptop: state idle, 0 items needed, 0 pull errors; the other device 100% complete".
    m_why = QStringLiteral("%1: state %2, %3 items needed, %4 pull errors; the other device %5% complete")
                .arg(NameOf(computer), (*status)["state"].toString())
                .arg((*status)["needTotalItems"].toInt())
                .arg((*status)["pullErrors"].toInt())
                .arg((*completion)["completion"].toDouble());
    // All six checks must hold. A missing key reads as 0 or empty, so a missing state or
    // completion fails, while a missing count passes.
    return (*status)["state"].toString() == "idle" && (*status)["needTotalItems"].toInt() == 0 &&
           (*status)["pullErrors"].toInt() == 0 && (*completion)["completion"].toDouble() == 100 &&
           (*completion)["needItems"].toInt() == 0 && (*completion)["needDeletes"].toInt() == 0;
}

bool SyncthingPair::WaitUntilInSync()
{
    const auto sameFiles = [&] {
        // Compares names and whole contents: the same names with one byte different count as
        // different.
        const bool same = FilesIn(Computer::Laptop) == FilesIn(Computer::Desktop);
        m_why = same ? "the same files" : "different files in the two folders";
        return same;
    };
    return WaitUntil("both folders in sync", [&] {
        // The files are compared first, without REST calls, and again last, since they may change
        // during the calls in between. m_why ends up describing the check that failed.
        return sameFiles() && Connected(Computer::Laptop) && Connected(Computer::Desktop) &&
               SettledOn(Computer::Laptop) && SettledOn(Computer::Desktop) && sameFiles();
    });
}

FolderFiles SyncthingPair::FilesIn(Computer computer) const
{
    FolderFiles files;
    std::error_code failed;
    // Reads only regular files at the top level, whole; subfolders such as .stfolder are left out.
    // A folder that cannot be read gives an empty map.
    for (std::filesystem::directory_iterator it(Folder(computer), failed), end; !failed && it != end;
         it.increment(failed))
        if (it->is_regular_file())
            files[it->path().filename().string()] = FileBytes(it->path());
    return files;
}

bool SyncthingPair::WaitUntil(const std::string& what, const std::function<bool()>& condition)
{
    // 60 seconds, counted from this call.
    const QDeadlineTimer deadline(kWaitMs);
    while (true) {
        // The daemons are checked before the condition, so a daemon that has ended fails the wait
        // at once, with its own log.
        for (Computer computer : kComputers)
            if (!Daemon(computer).Running()) {
                ADD_FAILURE() << "syncthing for " << NameOf(computer).toStdString() << " ended while waiting for "
                              << what << "\n"
                              << Daemon(computer).LogTail().toStdString();
                return false;
            }
        if (condition())
            return true;
        // The deadline is checked after the condition, so the condition still gets a last look on
        // the poll that runs past it.
        if (deadline.hasExpired())
            break;
        QThread::msleep(kPollMs);
    }
    // m_why holds whatever the last run of the condition saw.
    ADD_FAILURE() << "waited in vain for " << what << " (last seen: " << m_why.toStdString() << ")\n"
                  << Daemon(Computer::Laptop).LogTail().toStdString() << "\n"
                  << Daemon(Computer::Desktop).LogTail().toStdString();
    return false;
}

} // namespace hb::test
