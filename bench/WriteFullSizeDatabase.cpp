// Writes the full-size benchmark database to a file, and optionally the same
// sessions as the data files of a Timewarrior database, so that the console
// program can be compared with "timew summary" over the same work.

#include "FullSizeDatabase.h"
#include "CountingSink.h"

#include "core/DatabaseFile.h"

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

namespace {

std::string Utc(hb::Timestamp t, const char* pattern)
{
    const std::time_t value = t.Count();
    std::tm fields{};
    gmtime_r(&value, &fields);
    char text[32];
    std::strftime(text, sizeof text, pattern, &fields);
    return text;
}

// One "inc" line per session in data/YYYY-MM.data by its start, in order.
bool WriteTimewarriorData(const hb::CDatabase& db, const std::filesystem::path& folder)
{
    struct Interval {
        hb::Timestamp in, out;
        const std::string* project;
    };
    std::vector<Interval> intervals;
    for (const auto& project : db.m_projects)
        for (const auto& session : project->m_sessions)
            intervals.push_back({session->m_timeIn, session->m_timeOut, &project->m_name});
    std::sort(intervals.begin(), intervals.end(), [](const Interval& a, const Interval& b) { return a.in < b.in; });
    std::filesystem::create_directories(folder / "data");
    std::map<std::string, std::ofstream> files;
    for (const Interval& i : intervals) {
        std::ofstream& out = files[Utc(i.in, "%Y-%m")];
        if (!out.is_open())
            out.open(folder / "data" / (Utc(i.in, "%Y-%m") + ".data"));
        out << "inc " << Utc(i.in, "%Y%m%dT%H%M%SZ") << " - " << Utc(i.out, "%Y%m%dT%H%M%SZ") << " # \""
            << *i.project << "\"\n";
    }
    std::ofstream(folder / "timewarrior.cfg") << "verbose = off\n";
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const char* usage = "usage: %s [--punchable N] FILE.tim [TIMEWARRIOR_FOLDER]\n";
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::printf(usage, argv[0]);
        return 0;
    }
    // --punchable N: room left for N punch-ins (a session each).
    int punchIns = 0;
    if (argc >= 3 && std::string(argv[1]) == "--punchable") {
        punchIns = std::atoi(argv[2]);
        argc -= 2;
        argv += 2;
    }
    // A file name never begins with "-": that is an option this program does not take.
    if ((argc != 2 && argc != 3) || argv[1][0] == '-') {
        std::fprintf(stderr, usage, argv[0]);
        return 2;
    }
    const std::unique_ptr<hb::CDatabase> db =
        punchIns > 0 ? hb::bench::MakePunchableDatabase(punchIns) : hb::bench::MakeFullSizeDatabase();
    hb::bench::CountingSink messages;
    if (!hb::SaveDatabaseFile(argv[1], *db, messages, hb::SaveOptions{false}))
        return 1;
    return argc == 3 && !WriteTimewarriorData(*db, argv[2]) ? 1 : 0;
}
