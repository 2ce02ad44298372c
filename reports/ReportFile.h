#pragma once
// Report files: asking for the name, writing one, and showing it.

#include "TextSink.h"

#include "core/Database.h"

#include <functional>
#include <optional>
#include <string>

namespace hb {

class Desktop;
class Dialog;

// The save-as dialog "Write Report to File" for a .txt report: the chosen
// path, or nothing when the user cancels.
std::optional<std::string> AskReportFileName(Desktop& desktop);

// Creates (or empties) the file and lets the writer fill it. When the file
// cannot be created or written, tells the user which file and why, and gives
// false.
bool WriteReportFile(const std::string& path, Desktop& desktop, const std::function<void(ReportText&)>& writer);

// Opens the file in the desktop's default text editor; the owner is the
// dialog the message is shown over when that fails.
void ShowInNotepad(Desktop& desktop, const Dialog& owner, const std::string& path);

} // namespace hb
