#pragma once
// Tells the window when its database file may have changed on disk: the file
// itself, or anything in its folder (a file-sync tool renames a new version
// onto the file, which ends a watch on the file alone). The program uses the
// desktop's watcher; tests use a fake that they trigger themselves.

#include <functional>
#include <string>

namespace hb {

class FileWatcher {
public:
    virtual ~FileWatcher() = default;

    // Watches the file at path and its folder, in place of what was watched
    // before; an empty path watches nothing.
    virtual void Watch(const std::string& path) = 0;

    // Called on the main thread, between events, for every change seen. A
    // change may be the program's own save: the receiver checks the file.
    void SetOnChange(std::function<void()> onChange) { m_onChange = std::move(onChange); }

protected:
    void Changed()
    {
        if (m_onChange)
            m_onChange();
    }

private:
    std::function<void()> m_onChange;
};

} // namespace hb
