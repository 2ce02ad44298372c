/*
 * Builds the texts the window shows while a failed save leaves its changes out of the file: each
 * names the file by FileTitleOf(path) and returns either a Message with text, caption, buttons and
 * icon, or a plain string for the notice line and bus replies.
 */
#include "NotSavedMessages.h"

#include "commands/FileMessages.h"

#include "core/DatabaseCapacity.h"

namespace hb {

// The cause goes verbatim between the heading line and the three-way question, so the user sees
// why the save failed.
Message NotSavedQuestion(const std::string& path, const std::string& cause)
{
    return {"The last changes to " + FileTitleOf(path) + " are not saved:\n" + cause +
                "\n\nSave them in another file first (Yes), go on without them (No), or go back (Cancel)?",
            "Warning", MessageButtons::YesNoCancel, MessageIcon::Exclamation};
}

Message ChangedWhileNotSavedQuestion(const std::string& path)
{
    // Only Yes or No, with no Cancel: the window must keep one of the two copies.
    return {"Another program changed " + FileTitleOf(path) +
                " while Hourbook's last changes to it are not saved. Read the file again and lose those changes "
                "(Yes), or keep them and save them over the file, whose present contents go to the .BAK copy (No)?",
            "Warning", MessageButtons::YesNo, MessageIcon::Exclamation};
}

std::string NotSavedOverUnreadable(const std::string& path)
{
    return FileTitleOf(path) + " could not be read again, and Hourbook did not save over it.";
}

std::string NotSavedReply(const std::string& cause)
{
    return "Applied but not saved: " + cause;
}

// Both counts are printed in decimal with std::to_string, so items 12 reads "holds 12 of the …".
Message NearlyFullMessage(std::size_t items)
{
    return {"The database holds " + std::to_string(items) + " of the " + std::to_string(kMaxArchiveItems) +
                " entries (projects and sessions) that a file can hold. Purge old sessions with Edit > Purge Data "
                "Earlier Than Time to make room.",
            "FYI", MessageButtons::Ok, MessageIcon::None};
}

} // namespace hb
