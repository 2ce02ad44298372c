#pragma once
// What the desktop tells about the user being at the computer, behind one
// small interface: the screen lock and sleep from logind, the idle time from
// the desktop's screen saver or the X11 screen-saver extension. The program
// watches through the real one (DesktopPresenceWatch); tests drive a fake or
// the real one against mock services on private buses.

#include "core/Absence.h"

#include <string>

namespace hb {

enum class PowerDown { Sleep, Shutdown };

class PresenceListener {
public:
    virtual ~PresenceListener() = default;
    virtual void UserLeft(AwayCause cause, Timestamp since) = 0;
    virtual void UserReturned(AwayCause cause, Timestamp at) = 0;
    // The computer is about to sleep or shut down. While the watch holds the
    // power-down delay, the computer waits until this has returned.
    virtual void PoweringDown(PowerDown what) = 0;
};

// What this desktop reports, named for the user; empty when it reports none
// of that kind.
struct PresenceSources {
    std::string lockAndSleep;
    std::string idle;
};

class PresenceWatch {
public:
    virtual ~PresenceWatch() = default;

    virtual PresenceSources Sources() const = 0;
    virtual void SetListener(PresenceListener* listener) = 0;
    // The idle source reports the user gone after this many seconds without
    // input; 0 leaves the idle time unwatched.
    virtual void SetIdleThreshold(TimeSpan seconds) = 0;
    // Whether to hold the delay lock that keeps sleep and shutdown waiting
    // for PoweringDown.
    virtual void HoldPowerDownDelay(bool hold) = 0;
};

} // namespace hb
