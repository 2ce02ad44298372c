#pragma once
// Two computers that share a folder through Syncthing, as a test starts them
// on this machine: the laptop and the desktop, each a Syncthing daemon of its
// own (own home folder, keys, API key, ports on 127.0.0.1) that knows the
// other's device id; the laptop dials the desktop at its fixed address. Each
// computer has a home of its own for the programs run on it. Both daemons
// stop when the object goes.
//
//     SyncthingPair pair(program);        // keys and configurations
//     ASSERT_TRUE(pair.Start());          // both running and connected
//     ... write a file in pair.Folder(Computer::Laptop) ...
//     ASSERT_TRUE(pair.WaitUntilInSync());
//     ASSERT_TRUE(pair.Disconnect());     // each pauses the other
//     ... change the file on both computers ...
//     ASSERT_TRUE(pair.Reconnect());
//     ASSERT_TRUE(pair.WaitForFile(Computer::Laptop, isConflictCopy));
//     ASSERT_TRUE(pair.WaitUntilInSync());
//
// Every wait polls its condition until it holds, within a deadline far longer
// than Syncthing ever needs; a wait that fails says why, with the daemons'
// logs.

#include "SyncthingInstance.h"

#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace hb::test {

enum class Computer { Laptop, Desktop };

// The folder's regular files by name, with their bytes.
using FolderFiles = std::map<std::string, std::string>;

class SyncthingPair {
public:
    // program: the syncthing executable. Makes both homes, keys and
    // configurations in a new temporary folder, removed at the end.
    explicit SyncthingPair(const QString& program);
    ~SyncthingPair();
    SyncthingPair(const SyncthingPair&) = delete;
    SyncthingPair& operator=(const SyncthingPair&) = delete;

    // Starts both daemons and waits until they are connected.
    bool Start();

    // The shared folder as the computer sees it.
    std::filesystem::path Folder(Computer computer) const;
    // The environment of a program run on the computer: HOME and the XDG
    // config, data and state folders are that computer's own.
    QProcessEnvironment Environment(Computer computer) const;
    SyncthingInstance& Daemon(Computer computer);

    // Each computer pauses the other; waits until both are disconnected.
    bool Disconnect();
    // Scans both folders, so that each computer's changes are in its index,
    // then resumes the other device on both; waits until connected.
    bool Reconnect();
    // Asks the computer's daemon to scan the folder now; answers when the
    // scan is over.
    bool Scan(Computer computer);
    // Waits until a file whose name satisfies the test is in the computer's
    // folder; its name.
    std::optional<std::string> WaitForFile(Computer computer, const std::function<bool(const std::string&)>& test);
    // Waits until both computers' folders hold the same files with the same
    // bytes and both daemons, having just scanned, are idle, need nothing,
    // and see the other device complete.
    bool WaitUntilInSync();

    FolderFiles FilesIn(Computer computer) const;

private:
    std::filesystem::path HomeOf(Computer computer) const;
    // Polls the condition until it holds; fails (saying what was last seen)
    // at the deadline, or at once when a daemon has ended.
    bool WaitUntil(const std::string& what, const std::function<bool()>& condition);
    bool SetPeerPaused(Computer computer, bool paused);
    bool Connected(Computer computer);
    bool SettledOn(Computer computer);
    QString PeerId(Computer computer) const;

    QString m_folderId = QStringLiteral("hourbook");
    QTemporaryDir m_root;
    std::array<std::unique_ptr<SyncthingInstance>, 2> m_daemons;
    bool m_configured = false;
    // What the last look at a condition saw, for a failure message.
    QString m_why;
};

} // namespace hb::test
