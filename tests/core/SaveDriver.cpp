// A program that saves one database as the window does (with the day's
// dated backup in the data folder of XDG_DATA_HOME), for tests that watch or
// stop a save at its system calls from outside (strace). The calls of the save lie between
// two marker calls, write(-1, "save begins") and write(-1, "save ends"),
// which fail harmlessly and show in a trace.
//
//   hourbook_save_driver FILE NAME
// saves an empty database named NAME to FILE; exit 0 when saved, 1 when not,
// with the messages on the standard output.

#include "core/Database.h"
#include "core/DatedBackups.h"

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
    if (argc != 3) {
        std::cerr << "usage: hourbook_save_driver FILE NAME\n";
        return 2;
    }
    const hb::CDatabase database(argv[2]);
    PrintedMessages messages;
    Mark("save begins");
    const bool saved = hb::SaveWithDatedBackup(argv[1], database, messages);
    Mark("save ends");
    return saved ? 0 : 1;
}
