/*
 * Builds the project list's entries from the database and finds the row to highlight for the
 * selected project. Both sort and match fold only the letters A to Z, so other bytes compare as
 * they stand. The selection is an index into the vector that ProjectListEntries returns, so both
 * calls must see the same database.
 */
#include "ProjectList.h"

#include "resources/ResourceIds.h"

#include <algorithm>
#include <array>

namespace hb {
namespace {

unsigned char Fold(char c)
{
    const auto u = static_cast<unsigned char>(c);
    // Only 'A' to 'Z' are folded: 'Q' becomes 'q', and a byte above 127 stays unchanged.
    return (u >= 'A' && u <= 'Z') ? static_cast<unsigned char>(u - 'A' + 'a') : u;
}

bool LessIgnoringCase(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return Fold(x) < Fold(y); });
}

bool StartsWithIgnoringCase(const std::string& text, const std::string& prefix)
{
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char x, char y) { return Fold(x) == Fold(y); });
}

// Exit is not among them: it runs the Quit button's command, which works with
// or without a database.
constexpr std::array kDatabaseCommands{
    kCmdSaveAs,         kCmdAddProject,    kCmdDeleteProject,   kCmdEditProject,     kCmdPurge,
    kCmdTodaysReport,   kCmdDailyReport,   kCmdAggregateReport, kCmdDetailedReport,  kCmdDumpReport,
    kCmdIconLabelLength, kCmdAppend,       kCmdSortSessions,    kCmdMergeCopy,       kCmdImport,
    kCmdExport,
};

} // namespace

std::vector<std::string> ProjectListEntries(const CDatabase& database)
{
    std::vector<std::string> entries;
    for (const auto& project : database.m_projects)
        if (!project->m_name.empty())
            entries.push_back(project->m_name);
    // The stable sort keeps "abc" and "ABC" in database order, since they compare equal.
    std::stable_sort(entries.begin(), entries.end(), LessIgnoringCase);
    return entries;
}

int ProjectListSelection(const std::vector<std::string>& entries, const CDatabase& database)
{
    if (!database.m_pSelected || database.m_pSelected->m_name.empty())
        return -1;
    const std::string& name = database.m_pSelected->m_name;
    // The first prefix match wins: with entries "Alpha" and "alpha2", a selected "ALPHA" gets row
    // 0.
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (StartsWithIgnoringCase(entries[i], name))
            return static_cast<int>(i);
    return -1;
}

std::span<const int> DatabaseCommandIds()
{
    // The span views static storage, so it stays valid for the whole run.
    return kDatabaseCommands;
}

} // namespace hb
