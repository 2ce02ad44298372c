#pragma once
// Whether the window is busy: one of its commands runs (with every dialog,
// message box and event loop inside it), or a modal widget is open. While it
// is, no other command may start, whichever way it comes in: the menu, the
// buttons, the list, the tray, the tracker on the bus, the time-away
// handling or the end-of-session query. A command started inside another
// would change the database under the first one's open dialog.

namespace hb {

class WindowBusy {
public:
    bool IsBusy() const;

    // Marks a command of the window as running while it lives.
    class Running {
    public:
        explicit Running(WindowBusy& busy);
        ~Running();
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;

    private:
        WindowBusy& m_busy;
    };

private:
    int m_running = 0;
};

} // namespace hb
