#pragma once
// A tray for tests: records the picture, tooltip and menu it is given, and
// chooses menu items by their text as a click would.

#include "platform/tray/Tray.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace hb::test {

class FakeTray : public Tray {
public:
    int picture = -1;
    std::string toolTip;
    std::vector<TrayMenuItem> menu;

    void SetPicture(int punchIcon) override { picture = punchIcon; }
    void SetToolTip(const std::string& text) override { toolTip = text; }
    void SetMenu(const std::vector<TrayMenuItem>& items) override { menu = items; }

    // Opens the menu and chooses the item; a missing or grayed one fails the test.
    void Choose(const std::string& text)
    {
        onMenuAboutToShow();
        const auto item = Find(text);
        ASSERT_NE(item, menu.end()) << "no menu item " << text;
        ASSERT_TRUE(item->enabled) << text << " is grayed";
        onChosen(static_cast<std::size_t>(item - menu.begin()));
    }

    // Chooses the item from the menu as it was last shown, grayed or not: a
    // menu opened before the window became busy and chosen from after.
    void ChooseFromShownMenu(const std::string& text)
    {
        const auto item = Find(text);
        ASSERT_NE(item, menu.end()) << "no menu item " << text;
        onChosen(static_cast<std::size_t>(item - menu.begin()));
    }

    const TrayMenuItem* Item(const std::string& text) const
    {
        const auto item = Find(text);
        return item == menu.end() ? nullptr : &*item;
    }

private:
    std::vector<TrayMenuItem>::const_iterator Find(const std::string& text) const
    {
        return std::find_if(menu.begin(), menu.end(), [&](const TrayMenuItem& i) { return i.text == text; });
    }
};

} // namespace hb::test
