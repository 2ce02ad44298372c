/*
 * Asks an X display's screen-saver extension how long it has been without input. Probe returns a
 * counter only when the display opens, the extension answers and an info buffer is allocated. On
 * any earlier return the Connection is destroyed and frees what was already opened. Each reading
 * then reuses that one buffer.
 */
#include "platform/presence/X11IdleCounter.h"

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace hb {

struct X11IdleCounter::Connection {
    Display* display = nullptr;
    XScreenSaverInfo* info = nullptr;

    // Each member is released only when set, since Probe may stop before filling both.
    ~Connection()
    {
        if (info)
            XFree(info);
        if (display)
            XCloseDisplay(display);
    }
};

std::unique_ptr<X11IdleCounter> X11IdleCounter::Probe(const std::string& display)
{
    auto connection = std::make_unique<Connection>();
    connection->display = XOpenDisplay(display.empty() ? nullptr : display.c_str());
    if (!connection->display)
        return nullptr;
    int eventBase = 0;
    int errorBase = 0;
    if (!XScreenSaverQueryExtension(connection->display, &eventBase, &errorBase))
        return nullptr;
    connection->info = XScreenSaverAllocInfo();
    if (!connection->info)
        return nullptr;
    return std::unique_ptr<X11IdleCounter>(new X11IdleCounter(std::move(connection)));
}

X11IdleCounter::X11IdleCounter(std::unique_ptr<Connection> connection)
    : m_pConnection(std::move(connection))
{
}

X11IdleCounter::~X11IdleCounter() = default;

std::optional<std::int64_t> X11IdleCounter::IdleMilliseconds()
{
    Connection& c = *m_pConnection;
    // A failed query yields no reading rather than an error.
    if (!XScreenSaverQueryInfo(c.display, DefaultRootWindow(c.display), c.info))
        return std::nullopt;
    // The extension reports the idle time in milliseconds.
    return static_cast<std::int64_t>(c.info->idle);
}

} // namespace hb
