#include "ConflictCopies.h"

#include "DatabaseFileIo.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <regex>

namespace hb {
namespace {

// What each tool puts into the name of the file it keeps as the losing side
// of a conflict, before the file's extension.
struct ConflictMark {
    const char* maker;
    const char* pattern;
};

const ConflictMark kConflictMarks[] = {
    {"Syncthing", R"(\.sync-conflict-[0-9]{8}-[0-9]{6}-[a-z0-9]{7})"},
    {"Nextcloud or ownCloud", R"( \(conflicted copy [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{6}\))"},
    {"ownCloud", R"(_conflict-[0-9]{8}-[0-9]{6})"},
    {"Dropbox", R"( \([^()]*conflicted copy [0-9]{4}-[0-9]{2}-[0-9]{2}( \([0-9]+\))?\))"},
    {"Seafile", R"( \(SFConflict [^ ()]+ [0-9]{4}-[0-9]{2}-[0-9]{2}-[0-9]{2}-[0-9]{2}-[0-9]{2}\))"},
};

std::string Lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

struct CompiledMark {
    const char* maker;
    std::regex pattern;
};

const std::vector<CompiledMark>& CompiledMarks()
{
    static const std::vector<CompiledMark> marks = [] {
        std::vector<CompiledMark> compiled;
        for (const ConflictMark& mark : kConflictMarks)
            compiled.push_back({mark.maker, std::regex(mark.pattern, std::regex::icase)});
        return compiled;
    }();
    return marks;
}

// The database's name up to its first "." (where every tool's mark comes
// after), lowered.
std::string StemOf(const std::string& loweredName)
{
    return loweredName.substr(0, loweredName.find('.'));
}

std::string MakerOf(const std::string& copyName, const std::string& loweredDatabase)
{
    const std::string lowered = Lowered(copyName);
    if (lowered == loweredDatabase || lowered.compare(0, StemOf(loweredDatabase).size(), StemOf(loweredDatabase)) != 0)
        return {};
    for (const CompiledMark& mark : CompiledMarks()) {
        std::smatch found;
        if (std::regex_search(lowered, found, mark.pattern) &&
            lowered.substr(0, static_cast<std::size_t>(found.position())) + found.suffix().str() == loweredDatabase)
            return mark.maker;
    }
    return {};
}

} // namespace

std::string ConflictCopyMaker(const std::string& copyName, const std::string& databaseName)
{
    return MakerOf(copyName, Lowered(databaseName));
}

std::vector<std::string> ConflictCopiesOf(const std::string& databasePath)
{
    std::string resolved;
    if (ResolveLinks(databasePath, resolved) != 0)
        resolved = databasePath;
    const std::string database = Lowered(FileNameOf(resolved));
    const std::string stem = StemOf(database);

    std::vector<std::string> copies;
    std::error_code failed;
    for (std::filesystem::directory_iterator it(FolderOf(resolved), failed), end; !failed && it != end;
         it.increment(failed)) {
        const std::string entry = it->path().filename().string();
        // Most names in the folder are not even the database's: only those
        // that begin like it are matched against the marks.
        if (entry.size() > database.size() && Lowered(entry.substr(0, stem.size())) == stem &&
            !MakerOf(entry, database).empty())
            copies.push_back(entry);
    }
    std::sort(copies.begin(), copies.end());
    return copies;
}

} // namespace hb
