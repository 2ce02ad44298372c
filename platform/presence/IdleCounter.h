#pragma once
// A counter of the time since the user's last input that can be read at any
// moment: the desktop's screen saver service, the compositor's idle monitor or
// the X11 screen-saver extension.

#include <cstdint>
#include <optional>

namespace hb {

class IdleCounter {
public:
    virtual ~IdleCounter() = default;
    // Milliseconds since the last input; nothing when the reading failed.
    virtual std::optional<std::int64_t> IdleMilliseconds() = 0;
};

} // namespace hb
