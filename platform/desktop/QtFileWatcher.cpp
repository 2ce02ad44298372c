#include "platform/desktop/QtFileWatcher.h"

#include <QFile>
#include <QFileInfo>

namespace hb {

QtFileWatcher::QtFileWatcher()
{
    QObject::connect(&m_watcher, &QFileSystemWatcher::fileChanged, [this] { OnFileChanged(); });
    QObject::connect(&m_watcher, &QFileSystemWatcher::directoryChanged, [this] { OnFileChanged(); });
}

void QtFileWatcher::Watch(const std::string& path)
{
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    m_file = QFile::decodeName(QByteArray::fromStdString(path));
    if (m_file.isEmpty())
        return;
    m_watcher.addPath(QFileInfo(m_file).absolutePath());
    m_watcher.addPath(m_file);
}

void QtFileWatcher::OnFileChanged()
{
    // A file renamed over or removed drops out of the watch; the new file at
    // the path is watched again.
    if (!m_file.isEmpty() && !m_watcher.files().contains(m_file) && QFileInfo::exists(m_file))
        m_watcher.addPath(m_file);
    Changed();
}

} // namespace hb
