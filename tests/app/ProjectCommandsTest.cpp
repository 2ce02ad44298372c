/*
 * Tests Add Project and Delete Project on a saved database of Alpha, Beta and Gamma with Beta
 * selected. Each command's dialog or question is scripted on the desktop, and then the list, the
 * selection, the open database and the file read back are checked. Any change that is saved leaves
 * the previous file's bytes in the backup, so a missing backup shows that nothing was saved.
 */
#include "FileCommandsFixture.h"

#include "core/DatabaseFile.h"

#include <QPushButton>

namespace hb {
namespace {

using test::PressButton;
using test::TypeThenPress;

class ProjectCommandsTest : public test::FileCommandsFixture {
protected:
    std::string path;

    // When punchedIn is true, the database is written with its selected project, Beta, punched in.
    void StartOnWork(bool punchedIn = false)
    {
        path = WriteDatabase({"Alpha", "Beta", "Gamma"}, "Beta", punchedIn);
        StartWith(path);
    }

    // Types the name in the NEWPROJECT dialog and presses OK; whatever box follows is left for the
    // caller to check.
    void AddProject(const std::string& name)
    {
        desktop.dialogScripts.push_back(TypeThenPress(kIdNewProjectName, name, kIdOk));
        Choose(kCmdAddProject);
    }
};

TEST_F(ProjectCommandsTest, AddPutsTheProjectInTheListUnselectedAndSaves)
{
    StartOnWork();
    const std::string before = FileBytes(path);

    AddProject("beta"); // differs from Beta only in case

    ASSERT_EQ(desktop.dialogs.size(), 1u);
    EXPECT_EQ(desktop.dialogs[0].templateName, "NEWPROJECT");
    EXPECT_EQ(desktop.dialogs[0].textsAtOpen.at(kIdNewProjectName), "");
    EXPECT_TRUE(desktop.messages.empty());
    // The list ignores case when sorting, so beta sits beside Beta, while the selection stays on
    // Beta.
    EXPECT_EQ(ListEntries(), (Texts{"Alpha", "Beta", "beta", "Gamma"}));
    EXPECT_EQ(SelectedEntry(), "Beta");
    EXPECT_EQ(Window().OpenDatabase()->m_pSelected->m_name, "Beta");
    const auto saved = ReadBack(path);
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->m_projects.size(), 4u);
    // In the file, the new project comes after the three that were there, at index 3.
    EXPECT_EQ(saved->m_projects[3]->m_name, "beta");
    EXPECT_EQ(FileBytes(BackupNameFor(path)), before);
}

TEST_F(ProjectCommandsTest, AddRefusesAnEmptyNameAndAnExactDuplicate)
{
    StartOnWork();
    const std::string before = FileBytes(path);
    struct Case {
        const char* name;
        const char* message;
        MessageIcon icon;
    };
    // Only the empty name and the exact duplicate are refused; beta was accepted above because it
    // differs only in case. The two boxes differ only in their icons.
    for (const Case& c : {Case{"", "Can't add a project without a name", MessageIcon::None},
                          Case{"Gamma", "There is already a project named Gamma", MessageIcon::Exclamation}}) {
        SCOPED_TRACE(c.name);
        desktop.messages.clear();
        AddProject(c.name);
        ASSERT_EQ(desktop.messages.size(), 1u);
        EXPECT_EQ(desktop.messages[0].text, c.message);
        EXPECT_EQ(desktop.messages[0].caption, "FYI");
        EXPECT_EQ(desktop.messages[0].icon, c.icon);
    }
    EXPECT_EQ(ListEntries(), (Texts{"Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(Window().OpenDatabase()->m_projects.size(), 3u);
    EXPECT_EQ(FileBytes(path), before);
    EXPECT_FALSE(std::filesystem::exists(BackupNameFor(path))) << "nothing was saved";
}

TEST_F(ProjectCommandsTest, AddCancelledOrWithoutADatabaseChangesNothing)
{
    StartOnWork();
    desktop.dialogScripts.push_back(PressButton(kIdCancel));
    Choose(kCmdAddProject);
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(ListEntries(), (Texts{"Alpha", "Beta", "Gamma"}));
    EXPECT_FALSE(std::filesystem::exists(BackupNameFor(path)));

    // Starting again with an empty file setting leaves the window with no database open.
    app.reset();
    WriteDatabaseFileSetting("");
    Start();
    desktop.messages.clear();
    desktop.dialogs.clear();
    Window().RunCommand(kCmdAddProject);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, "A database must be open to add projects.");
    EXPECT_EQ(desktop.messages[0].caption, "FYI");
    EXPECT_TRUE(desktop.dialogs.empty());
}

TEST_F(ProjectCommandsTest, DeleteAsksThenRemovesTheSelectedProjectAndSaves)
{
    StartOnWork();
    const std::string before = FileBytes(path);

    desktop.answers.push_back(MessageAnswer::No);
    Choose(kCmdDeleteProject);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, "Do you really want to delete project: Beta");
    EXPECT_EQ(desktop.messages[0].caption, "FYI");
    EXPECT_EQ(desktop.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(ListEntries(), (Texts{"Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(FileBytes(path), before) << "No deletes nothing";

    desktop.answers.push_back(MessageAnswer::Yes);
    Choose(kCmdDeleteProject);
    EXPECT_EQ(desktop.messages.size(), 2u);
    EXPECT_EQ(ListEntries(), (Texts{"Alpha", "Gamma"}));
    // Once the selected project is gone, nothing is selected: no list entry, a null pointer and
    // index -1.
    EXPECT_EQ(SelectedEntry(), "");
    const CDatabase& open = *Window().OpenDatabase();
    EXPECT_EQ(open.FindProject("Beta"), nullptr);
    EXPECT_EQ(open.m_pSelected, nullptr);
    EXPECT_EQ(open.m_nSelected, -1);
    const auto saved = ReadBack(path);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->m_projects.size(), 2u);
    EXPECT_EQ(saved->FindProject("Beta"), nullptr);
    EXPECT_EQ(FileBytes(BackupNameFor(path)), before);

    // With nothing selected, a third Delete shows a box instead of the question.
    Choose(kCmdDeleteProject);
    ASSERT_EQ(desktop.messages.size(), 3u);
    EXPECT_EQ(desktop.messages[2].text, "There is no selected project.");
    EXPECT_EQ(desktop.messages[2].caption, "FYI");
}

TEST_F(ProjectCommandsTest, DeletingThePunchedInProjectLeavesThePunchLooksUntilTheNextUpdate)
{
    StartOnWork(true);
    ASSERT_EQ(Window().PunchIcon(), kIconPunchedIn);

    // No answer is queued here; the project is still removed.
    Choose(kCmdDeleteProject);

    EXPECT_EQ(Window().OpenDatabase()->FindProject("Beta"), nullptr);
    // The punch icon and the pushed Punch Out look stay until the next update, even though the
    // file no longer holds a punched-in project.
    EXPECT_EQ(Window().PunchIcon(), kIconPunchedIn);
    EXPECT_TRUE(Window().HasPushedLook(kIdPunchOut));
    const auto saved = ReadBack(path);
    ASSERT_TRUE(saved);
    for (const auto& project : saved->m_projects) {
        EXPECT_FALSE(project->IsPunchedIn()) << project->m_name;
    }
}

} // namespace
} // namespace hb
