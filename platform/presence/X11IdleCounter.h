#pragma once
// The idle time of an X11 display from its screen-saver extension
// (XScreenSaverQueryInfo). Only a real X11 session counts: under Wayland the
// X server of X11 programs sees none of the other programs' input.

#include "platform/presence/IdleCounter.h"

#include <memory>
#include <string>

namespace hb {

class X11IdleCounter : public IdleCounter {
public:
    // A counter on the display (the DISPLAY variable when empty) when it can
    // be opened and offers the extension; nothing otherwise.
    static std::unique_ptr<X11IdleCounter> Probe(const std::string& display = {});
    ~X11IdleCounter() override;

    X11IdleCounter(const X11IdleCounter&) = delete;
    X11IdleCounter& operator=(const X11IdleCounter&) = delete;

    std::optional<std::int64_t> IdleMilliseconds() override;

private:
    struct Connection;
    explicit X11IdleCounter(std::unique_ptr<Connection> connection);

    std::unique_ptr<Connection> m_pConnection;
};

} // namespace hb
