#pragma once
// The main window's menu "MainMenu" as data: popups, item texts, command ids
// and which items are grayed before the first update of the command states.

#include <string>
#include <vector>

namespace hb {

struct MenuItem {
    std::string text;
    int command = 0;
    bool grayed = false;
};

struct MenuPopup {
    std::string text;
    std::vector<MenuItem> items;
};

const std::vector<MenuPopup>& MainMenu();

} // namespace hb
