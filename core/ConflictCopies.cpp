#include "ConflictCopies.h"

#include "DatabaseFileIo.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <string_view>

namespace hb {
namespace {

std::string Lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool IsConflictCopyName(const std::string& name, const std::string& stem)
{
    static constexpr std::array<std::string_view, 2> kMarks = {"sync-conflict", "conflicted copy"};
    const std::string lowered = Lowered(name);
    // The tools put their mark after a "." or a blank: "work.sync-conflict-...",
    // "work (conflicted copy ...)"; "workshop ..." is another database.
    if (lowered.size() <= stem.size() || lowered.compare(0, stem.size(), stem) != 0 ||
        (lowered[stem.size()] != '.' && lowered[stem.size()] != ' '))
        return false;
    return std::any_of(kMarks.begin(), kMarks.end(),
                       [&](std::string_view mark) { return lowered.find(mark, stem.size()) != std::string::npos; });
}

} // namespace

std::vector<std::string> ConflictCopiesOf(const std::string& databasePath)
{
    std::string resolved;
    if (ResolveLinks(databasePath, resolved) != 0)
        resolved = databasePath;
    const std::string name = FileNameOf(resolved);
    const std::string stem = Lowered(name.substr(0, name.find('.')));

    std::vector<std::string> copies;
    std::error_code failed;
    for (std::filesystem::directory_iterator it(FolderOf(resolved), failed), end; !failed && it != end;
         it.increment(failed)) {
        const std::string entry = it->path().filename().string();
        if (entry != name && IsConflictCopyName(entry, stem))
            copies.push_back(entry);
    }
    std::sort(copies.begin(), copies.end());
    return copies;
}

} // namespace hb
