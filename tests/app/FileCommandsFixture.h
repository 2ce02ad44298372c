#pragma once
// A started program on which the tests choose menu items, with what the
// window shows at hand: its title, list entries and menu item states.

#include "ShellFixture.h"

#include "resources/ResourceIds.h"

#include <QAction>
#include <QListWidget>

#include <string>
#include <vector>

namespace hb::test {

class FileCommandsFixture : public ShellFixture {
protected:
    using Texts = std::vector<std::string>;

    // Starts with the database at path opened, as named in the settings.
    void StartWith(const std::string& path)
    {
        WriteDatabaseFileSetting(path);
        Start();
        desktop.messages.clear();
    }

    // Chooses the menu item; a grayed item does nothing, as for the user.
    void Choose(int command)
    {
        QAction* action = Window().MenuAction(command);
        ASSERT_NE(action, nullptr) << "no menu item for command " << command;
        action->trigger();
    }

    bool IsEnabled(int command) { return Window().MenuAction(command)->isEnabled(); }

    Texts ListEntries()
    {
        Texts entries;
        for (int i = 0; i < Window().ProjectList()->count(); ++i)
            entries.push_back(Window().ProjectList()->item(i)->text().toStdString());
        return entries;
    }

    std::string SelectedEntry()
    {
        const QListWidgetItem* item = Window().ProjectList()->currentItem();
        return item && item->isSelected() ? item->text().toStdString() : std::string();
    }

    std::string Title() { return Window().windowTitle().toStdString(); }

    void SelectEntry(const char* name)
    {
        QListWidget& list = *Window().ProjectList();
        list.setCurrentItem(list.findItems(name, Qt::MatchExactly).at(0));
    }

    static std::size_t SessionCount(const CDatabase& database, const std::string& project)
    {
        const CProject* found = database.FindProject(project);
        return found ? found->m_sessions.size() : 0;
    }
};

} // namespace hb::test
