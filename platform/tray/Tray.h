#pragma once
// The desktop's system tray as the program uses it: one icon with a picture,
// a tooltip and a menu. The real one is a QSystemTrayIcon (QtTray); tests use
// a fake that records what is shown and chooses menu items.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace hb {

struct TrayMenuItem {
    std::string text; // empty for a separator
    bool enabled = true;
    bool checkable = false;
    bool checked = false;
    bool operator==(const TrayMenuItem&) const = default;
};

class Tray {
public:
    virtual ~Tray() = default;

    // The punch icon whose look the tray shows, kIconPunchedIn or
    // kIconPunchedOut; the program's icon for 0.
    virtual void SetPicture(int punchIcon) = 0;
    virtual void SetToolTip(const std::string& text) = 0;
    virtual void SetMenu(const std::vector<TrayMenuItem>& items) = 0;

    // What the user does with the icon: chooses the menu item at this index,
    // is about to open the menu, or clicks the icon itself.
    std::function<void(std::size_t index)> onChosen;
    std::function<void()> onMenuAboutToShow;
    std::function<void()> onClicked;
};

} // namespace hb
