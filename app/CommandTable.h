#pragma once
// The one table through which the main window dispatches command ids: menu
// items, buttons, list double clicks. Adding a command is one entry in
// CommandTable.cpp and its handler in app/commands/.

#include <span>

namespace hb {

class CMainWindow;

using CommandHandler = void (*)(CMainWindow& window);

struct CommandEntry {
    int id;
    CommandHandler handler;
};

std::span<const CommandEntry> CommandTable();

// The handler of the id, or nullptr.
CommandHandler FindCommand(int id);

} // namespace hb
