/*
 * Drives one syncthing program through its life: the constructor fixes the environment and a
 * random API key that the REST client shares, Generate makes keys and reads the device id,
 * WriteConfig replaces config.xml, Start runs the daemon with its output appended to a log in the
 * home folder and polls ping, and Stop asks over REST before terminating or killing. Failures are
 * reported as non-fatal gtest failures with a false result. The expected order is Generate,
 * WriteConfig, Start; the destructor stops a daemon still running.
 */
#include "SyncthingInstance.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QUuid>

#include <gtest/gtest.h>

#include <algorithm>

namespace hb::test {
namespace {

// How long the daemon may take to generate its keys, to start, or to shut
// down; far more than it ever needs.
constexpr int kDaemonMs = 30000;
// How often a starting daemon's REST API is tried.
constexpr int kStartPollMs = 100;
// How many of the last log lines LogTail returns.
constexpr int kLogTailLines = 40;

QString LogPath(const std::filesystem::path& home)
{
    return QString::fromStdString((home / "syncthing.log").string());
}

} // namespace

// m_rest is built from m_apiKey, which works only because m_apiKey is declared before m_rest in
// the class; Id128 gives hex digits without braces or dashes.
SyncthingInstance::SyncthingInstance(QString program, QString name, std::filesystem::path home,
                                     QProcessEnvironment environment, quint16 guiPort, quint16 listenPort)
    : m_program(std::move(program))
    , m_name(std::move(name))
    , m_home(std::move(home))
    , m_environment(std::move(environment))
    , m_guiPort(guiPort)
    , m_listenPort(listenPort)
    , m_apiKey(QUuid::createUuid().toString(QUuid::Id128))
    , m_rest(guiPort, m_apiKey)
{
    // No monitor process that would restart the daemon, and no upgrades.
    m_environment.insert("STNORESTART", "1");
    m_environment.insert("STNOUPGRADE", "1");
    // Inherited values are dropped so they do not reach the daemon; the REST client relies only on
    // m_guiPort and m_apiKey.
    m_environment.remove("STGUIADDRESS");
    m_environment.remove("STGUIAPIKEY");
}

SyncthingInstance::~SyncthingInstance() { Stop(); }

QString SyncthingInstance::HomeArgument() const
{
    return "--home=" + QString::fromStdString(m_home.string());
}

bool SyncthingInstance::Generate()
{
    std::filesystem::create_directories(m_home);
    QProcess generate;
    generate.setProcessEnvironment(m_environment);
    generate.setProcessChannelMode(QProcess::MergedChannels);
    // The merged output is read into the failure message when generating fails or exits non-zero.
    generate.start(m_program, {"generate", HomeArgument(), "--no-default-folder", "--skip-port-probing"});
    if (!generate.waitForFinished(kDaemonMs) || generate.exitCode() != 0) {
        ADD_FAILURE() << "syncthing generate for " << m_name.toStdString() << " failed: "
                      << generate.errorString().toStdString() << "\n"
                      << generate.readAll().toStdString();
        return false;
    }
    QProcess deviceId;
    deviceId.setProcessEnvironment(m_environment);
    deviceId.start(m_program, {"serve", HomeArgument(), "--device-id"});
    // The wait's result is not checked here; a daemon that fails or hangs is caught by the exit
    // code and id length test below.
    deviceId.waitForFinished(kDaemonMs);
    // The id is the last line; debugging output (STTRACE) may come first.
    m_deviceId = QString::fromUtf8(deviceId.readAllStandardOutput()).trimmed().split('\n').last();
    // A device id is eight groups of seven characters joined by dashes, 63 in all; ShortId takes
    // the first group.
    if (deviceId.exitCode() != 0 || m_deviceId.size() != 63) {
        ADD_FAILURE() << "no device id for " << m_name.toStdString() << ": " << m_deviceId.toStdString() << " "
                      << deviceId.readAllStandardError().toStdString();
        return false;
    }
    return true;
}

bool SyncthingInstance::WriteConfig(const SyncthingConfig& config) const
{
    QFile file(QString::fromStdString((m_home / "config.xml").string()));
    const QByteArray text = SyncthingConfigXml(config);
    // True only when the file opened and every byte was written; Truncate drops the file Generate
    // wrote.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
    EXPECT_TRUE(written) << file.fileName().toStdString() << ": " << file.errorString().toStdString();
    return written;
}

bool SyncthingInstance::Start()
{
    m_daemon.setProcessEnvironment(m_environment);
    m_daemon.setProcessChannelMode(QProcess::MergedChannels);
    // Appending keeps the output of every Start in the same home folder in one log, which LogTail
    // reads.
    m_daemon.setStandardOutputFile(LogPath(m_home), QIODevice::Append);
    m_daemon.start(m_program,
                   {"serve", HomeArgument(), "--no-browser", "--no-restart", "--no-upgrade", "--logflags=3"});
    if (!m_daemon.waitForStarted(kDaemonMs)) {
        ADD_FAILURE() << "syncthing for " << m_name.toStdString()
                      << " did not start: " << m_daemon.errorString().toStdString();
        return false;
    }
    // The deadline starts after the process is up, so key loading and startup share its whole
    // length.
    const QDeadlineTimer deadline(kDaemonMs);
    while (!deadline.hasExpired()) {
        if (m_rest.Get("/rest/system/ping"))
            return true;
        // Waiting for the daemon to end doubles as the pause between tries.
        if (m_daemon.waitForFinished(kStartPollMs) || m_daemon.state() == QProcess::NotRunning)
            break;
    }
    // Reached when the deadline passed, with the daemon possibly still running for the destructor
    // to stop, or when the daemon ended early.
    ADD_FAILURE() << "the REST API of syncthing for " << m_name.toStdString() << " did not answer: "
                  << m_rest.Error().toStdString() << "\n"
                  << LogTail().toStdString();
    return false;
}

void SyncthingInstance::Stop()
{
    // Also true for a daemon that was never started, so the destructor is harmless then.
    if (m_daemon.state() == QProcess::NotRunning)
        return;
    if (m_rest.Post("/rest/system/shutdown") && m_daemon.waitForFinished(kDaemonMs))
        return;
    ADD_FAILURE() << "syncthing for " << m_name.toStdString() << " did not shut down when asked: "
                  << m_rest.Error().toStdString();
    // Reported as a failure, then terminate, and kill only if terminate did not end it in time.
    m_daemon.terminate();
    if (!m_daemon.waitForFinished(kDaemonMs)) {
        m_daemon.kill();
        m_daemon.waitForFinished(kDaemonMs);
    }
}

bool SyncthingInstance::Running()
{
    // A zero wait lets QProcess notice an exit it has not yet handled, so state is current even
    // without an event loop.
    m_daemon.waitForFinished(0);
    return m_daemon.state() == QProcess::Running;
}

QString SyncthingInstance::LogTail() const
{
    QFile log(LogPath(m_home));
    if (!log.open(QIODevice::ReadOnly))
        return "(no log of syncthing for " + m_name + ")";
    const QStringList lines = QString::fromUtf8(log.readAll()).split('\n');
    // For example 100 split parts give first 60 and the last 40; a log ending in a newline has an
    // empty last part among them.
    const qsizetype first = std::max<qsizetype>(0, lines.size() - kLogTailLines);
    return "log of syncthing for " + m_name + ":\n" + lines.mid(first).join('\n');
}

} // namespace hb::test
