#pragma once
// The handlers of the command table, one file each in this folder.

namespace hb {

class CMainWindow;

void PunchInCommand(CMainWindow& window);
void PunchOutCommand(CMainWindow& window);
void CommentsCommand(CMainWindow& window);
void ExitCommand(CMainWindow& window);
void HelpCommand(CMainWindow& window);

} // namespace hb
