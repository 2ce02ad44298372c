// A program that saves one database as the window does (with the day's
// dated backup in the data folder of XDG_DATA_HOME), for tests that watch or
// stop a save at its system calls from outside (strace). The calls of the save lie between
// two marker calls, write(-1, "save begins") and write(-1, "save ends"),
// which fail harmlessly and show in a trace.
//
//   hourbook_save_driver FILE NAME [--replaces-current]
// saves an empty database named NAME to FILE; exit 0 when saved, 1 when not,
// with the messages on the standard output. With --replaces-current the save
// may replace only the file that was at FILE when the driver started, as the
// window's save may replace only the file it read: exit 3 when the save found
// another one there.

#include "core/Database.h"
#include "core/DatedBackups.h"
#include "core/FileIdentity.h"

#include <csignal>
#include <cstring>
#include <iostream>
#include <unistd.h>

namespace {

class PrintedMessages : public hb::MessageSink {
public:
    hb::MessageAnswer ShowMessage(const hb::Message& message) override
    {
        std::cout << message.text << "\n";
        return hb::MessageAnswer::Ok;
    }
};

void Mark(const char* text) { static_cast<void>(::write(-1, text, std::strlen(text))); }

} // namespace

int main(int argc, char** argv)
{
    std::signal(SIGXFSZ, SIG_IGN);
    const bool replacesCurrent = argc == 4 && std::strcmp(argv[3], "--replaces-current") == 0;
    if (argc != 3 && !replacesCurrent) {
        std::cerr << "usage: hourbook_save_driver FILE NAME [--replaces-current]\n";
        return 2;
    }
    const std::optional<hb::FileIdentity> current =
        replacesCurrent ? hb::IdentityOf(argv[1]) : std::optional<hb::FileIdentity>();
    const hb::CDatabase database(argv[2]);
    PrintedMessages messages;
    Mark("save begins");
    const hb::SaveOutcome outcome = hb::SaveCheckedWithDatedBackup(argv[1], database, messages, current);
    Mark("save ends");
    switch (outcome) {
    case hb::SaveOutcome::Saved: return 0;
    case hb::SaveOutcome::Failed: return 1;
    case hb::SaveOutcome::FileChanged: return 3;
    }
    return 1;
}
