#pragma once
// What the Edit and Options commands need from the main window. The window
// provides it through WindowEditTarget; tests use a recording fake, so the
// order of every command's steps runs without a display.

#include "dialogs/EditProjectHost.h"

#include <cstdint>

namespace hb {

class Desktop;

class EditCommandTarget : public EditProjectHost {
public:
    virtual Desktop& GetDesktop() = 0;
    // Runs the Punch Out command on the selected project, with its
    // description dialog, save and punch state display.
    virtual void RunPunchOutCommand() = 0;
    virtual std::int16_t IconLabelLength() const = 0;
    virtual void SetIconLabelLength(std::int16_t length) = 0;
    // Sets the reminder interval and restarts the countdown.
    virtual void SetReminderInterval(std::int32_t seconds) = 0;
};

} // namespace hb
