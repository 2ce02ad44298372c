#pragma once
// What the window says while its database holds changes that a failed save
// could not put in the file: the mark in its title, its notice line, the
// question before those changes would be lost, and the answer to a command
// that came over the bus.

#include "core/Messages.h"

#include <string>

namespace hb {

inline constexpr char kNotSavedTitleMark[] = " (not saved)";
inline constexpr char kNotSavedNotice[] = "Not saved! Hourbook tries again at each command and every minute.";

// Before the window lets go of its database (Quit, the end of the desktop
// session, Open, New): Yes saves elsewhere, No goes on without the changes,
// Cancel goes back. cause is the failed save's message.
Message NotSavedQuestion(const std::string& path, const std::string& cause);

// The file changed on disk while the window's changes are not in it: Yes reads
// the file again (losing them), No keeps the window's database, to be saved
// over the file.
Message ChangedWhileNotSavedQuestion(const std::string& path);

// Why a save did not write over a file that could not be read again.
std::string NotSavedOverUnreadable(const std::string& path);

// The bus error's text for a command that was made but not saved.
std::string NotSavedReply(const std::string& cause);

// Once per run, when the database holds 95 % of the entries a file can hold.
Message NearlyFullMessage(std::size_t items);

} // namespace hb
