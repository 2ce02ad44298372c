#pragma once
// The file watcher of the desktop: QFileSystemWatcher on the file and its folder.

#include "platform/desktop/FileWatcher.h"

#include <QFileSystemWatcher>

namespace hb {

class QtFileWatcher : public FileWatcher {
public:
    QtFileWatcher();
    void Watch(const std::string& path) override;

private:
    void OnFileChanged();

    QFileSystemWatcher m_watcher;
    QString m_file;
};

} // namespace hb
