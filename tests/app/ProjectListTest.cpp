/*
 * Tests the helpers behind the project list. Entries are sorted without regard to case, and empty
 * names are dropped. The selected project's index is the first entry that begins with its name.
 * The command ids tied to an open database are counted and checked against the always-available
 * commands.
 */
#include "app/ProjectList.h"

#include "resources/ResourceIds.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace hb {
namespace {

using Names = std::vector<std::string>;

CDatabase DatabaseOf(const Names& names)
{
    // Projects are added in the order given, and none is selected.
    CDatabase database;
    for (const std::string& name : names)
        database.m_projects.push_back(std::make_unique<CProject>(name));
    return database;
}

TEST(ProjectListTest, SortedWithoutRegardToCaseEmptyNamesLeftOut)
{
    const CDatabase database = DatabaseOf({"beta", "", "Gamma", "alpha", "Beta", "ALPHA"});
    // Names equal but for case keep their input order: beta comes before Beta and alpha before
    // ALPHA, as they were given.
    EXPECT_EQ(ProjectListEntries(database), (Names{"alpha", "ALPHA", "beta", "Beta", "Gamma"}));
}

TEST(ProjectListTest, SelectionIsTheFirstEntryBeginningWithTheSelectedName)
{
    CDatabase database = DatabaseOf({"Garden", "gar", "Work"});
    const Names entries = ProjectListEntries(database);
    ASSERT_EQ(entries, (Names{"gar", "Garden", "Work"}));

    // Garden gives 1, since gar does not begin with Garden; gar gives 0, the first entry.
    EXPECT_EQ(ProjectListSelection(entries, database), -1) << "nothing selected";
    database.SelectProject("Work");
    EXPECT_EQ(ProjectListSelection(entries, database), 2);
    database.SelectProject("Garden");
    EXPECT_EQ(ProjectListSelection(entries, database), 1);
    database.SelectProject("gar");
    EXPECT_EQ(ProjectListSelection(entries, database), 0);
}

TEST(ProjectListTest, DatabaseCommandsLeaveTheAlwaysAvailableOnesAlone)
{
    const auto ids = DatabaseCommandIds();
    // There are exactly 16 ids; each grayed command is listed once, and none of the
    // always-available ones appears.
    EXPECT_EQ(ids.size(), 16u);
    for (const int always :
         {kCmdNew, kCmdOpen, kCmdExit, kCmdReportPeriod, kCmdReminderInterval, kCmdHelpIndex, kCmdAbout})
        EXPECT_EQ(std::count(ids.begin(), ids.end(), always), 0) << always;
    for (const int grayed : {kCmdIconLabelLength, kCmdAppend, kCmdSortSessions, kCmdMergeCopy, kCmdImport, kCmdExport})
        EXPECT_EQ(std::count(ids.begin(), ids.end(), grayed), 1) << grayed;
}

} // namespace
} // namespace hb
